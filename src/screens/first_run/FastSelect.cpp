/*
 * Leads from a tapped row through two confirmations to the choice of a partner. The tap opens
 * `profileBox`, a yes there opens `saisyuPop`, and a yes in that one reports the choice and fades
 * the screen out; a no in either closes both. `_loop` has to keep running, as it moves the list
 * and steps the fade.
 */
#include "screens/first_run/FastSelect.h"

#include "screens/ListAreas.h"
#include "screens/first_run/selectMC.h"

namespace lumo {
namespace {

constexpr double rowGap = 10;

} // namespace

FastSelect::FastSelect(const GameContext& game, Owner& owner)
    : Clip(game.stage, "FastSelect")
    , game_(game)
    , owner_(owner)
    , profileBox(place<selectKakunin>("popUps/profileBox", game, static_cast<selectKakunin::Owner&>(*this)))
    , saisyuPop(place<selectSaisyu>("popUps/saisyuPop", game, static_cast<selectSaisyu::Owner&>(*this)))
{
    child("_header").moveBy({0, -1.0 * game.app.edgeShift()});
    growListAreas(*this, game.app);

    // Built here rather than in the initialiser list, so that it comes after the list areas have
    // grown.
    myScroll_.emplace(_container);
    for (const CharNo c : allCharacters)
        addRow(c);
}

void FastSelect::_start()
{
    myScroll_->_start();
    myScroll_->OrderDepth(MyScroll::listStart);
    fade_.open();
}

void FastSelect::_loop()
{
    myScroll_->play_loop();
    fade_.step();
}

void FastSelect::addRow(CharNo c)
{
    const auto row = std::make_shared<selectMC>(game_, c);
    game_.myClickManager.addEventListener(*row, [this, c, &row = *row](const PointerEvent& tap) {
        if (myScroll_->acceptsTap(tap))
            openKakuninPop(c, row.anchor());
    });
    myScroll_->_entry(row, row->height() + rowGap);
}

void FastSelect::openKakuninPop(CharNo c, Point from)
{
    game_.soundMaster.playSE("click");
    popUps.setInput(Input::normal);
    shadeFade_.play(appear(shade, HomePopUp::quickFadeSeconds));
    profileBox._open(c, from);
}

void FastSelect::kakunin_vanish()
{
    // The list can be tapped again at once, while the shade is still fading.
    popUps.setInput(Input::none);
    shadeFade_.play(vanish(shade));
    saisyuPop._close();
    profileBox._close();
}

void FastSelect::onSaisyuKettei(CharNo c)
{
    // The owner hears of the choice before the fade, and of the screen's end after it.
    owner_.close_select(c);
    leaving_.play(vanish(*this), [this] { owner_.onSelectGone(); });
}

} // namespace lumo
