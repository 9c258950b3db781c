/*
 * Fills one character's card from the save and the tables, and sends its taps to the owner. Every
 * tap passes through onTap, which drops it unless the owner accepts it, so dragging the list does
 * not open things. The card is filled once, in the constructor; to show newer progress it has to
 * be built again.
 */
#include "screens/tabs/FriendListMC.h"

#include "frame/util/Holder.h"
#include "platform/display/TextField.h"

namespace lumo {
namespace {

/// An icon's lit frames follow this one, a frame for each character.
constexpr int unlitFrame = 1;

} // namespace

FriendListMC::FriendListMC(const GameContext& game, Owner& owner, CharNo chargeNo)
    : Clip(game.stage, "FriendListMC")
    , game_(game)
    , owner_(owner)
    , chargeNo_(chargeNo)
    , kakera_heart(place<FragmentHeart>("kakera_heart", game))
{
    onTap(child("_face"), [this] { _tap(); });
    onTap(kakera_heart, [this] { _heart_tap(); });
    for (const Ending ending : fragmentEndings)
        onTap(iconOf(ending), [this, ending] { _tapEnd(ending); });
    _reload();
}

void FriendListMC::_reload()
{
    clip("_haikei").gotoAndStop(chargeNo_);
    kakera_heart.fill(chargeNo_);
    textField("name_txt").setText(game_.tables.getHandle(chargeNo_));
    holdCentred(clip("_face/bmpContainer"), game_.bitmapDataMaster.getFace(chargeNo_));

    Ending highestSeen = Ending::none;
    for (const Ending ending : fragmentEndings) {
        if (!getEndFlg(ending))
            continue;
        // Character 3's lit icon is on frame 4. Icons of unseen endings are not touched, which
        // works because _reload runs only on a new card.
        iconOf(ending).gotoAndStop(unlitFrame + chargeNo_);
        // Later endings overwrite earlier ones, so the order of fragmentEndings decides which
        // counts as highest.
        highestSeen = ending;
    }
    // While a story is being played again its icons stay lit, but the status line is chosen as if
    // no ending had been seen.
    const bool hasEnded = game_.save.conversation(chargeNo_).state() == StoryState::ended;
    textField("hitokoto_txt")
        .setText(game_.tables.getHitokoto(chargeNo_, hasEnded ? highestSeen : Ending::none));
}

void FriendListMC::onTap(Node& part, std::function<void()> action)
{
    game_.myClickManager.addQuietListener(part, [this, action = std::move(action)](const PointerEvent& tap) {
        if (owner_.acceptsTap(tap))
            action();
    });
}

void FriendListMC::_tap()
{
    game_.soundMaster.playSE("click");
    owner_._tap(chargeNo_);
}

void FriendListMC::_heart_tap()
{
    game_.soundMaster.playSE("click");
    owner_._heart_tap(chargeNo_, kakera_heart);
}

void FriendListMC::_tapEnd(Ending ending)
{
    // The icon of an unseen ending ignores the tap, without even a sound.
    if (getEndFlg(ending))
        owner_.openKakuninPop(chargeNo_, ending, iconOf(ending));
}

} // namespace lumo
