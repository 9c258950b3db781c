#include "screens/endings/kakeraDialog.h"

#include "frame/util/Holder.h"
#include "platform/display/TextField.h"

namespace lumo {
namespace {

constexpr int firstFrame = 2;
/// The new fragment fades in from here.
constexpr int newFragmentFrame = 37;
constexpr int joiningFrame = 90;
constexpr int lastFrame = 124;

} // namespace

kakeraDialog::kakeraDialog(const GameContext& game, Owner& owner)
    : HomePopUp(game.stage, "kakeraDialog")
    , game_(game)
    , owner_(owner)
{
    haikei.setFrameScript(joiningFrame, [this] { game_.soundMaster.playSE("kirakira"); });
    game.myClickManager.addEventListener(haikei.child("yes_btn"), [this] {
        if (!isFading() && haikei.currentFrame() == lastFrame)
            _close();
    });
}

void kakeraDialog::_open(CharNo c)
{
    if (!isCharacter(c))
        return;
    tgNo_ = c;
    text_matome.textField("text_box/char_txt").setText(game_.tables.getCharName(c));
    haikei.clip("aura").gotoAndStop(c);
    showFragments(game_.tables.check_endsu(c));
    // A later opening finds the animation at its end, where its button would answer.
    for (Clip* part : {&haikei, &heart_matome, &text_matome})
        part->gotoAndStop(1);
    // It waits under the result card, and plays once that closes: what it will show is made ready meanwhile,
    // and the new fragment as it first shows.
    stage().foresee(*this);
    heart_matome.gotoAndStop(newFragmentFrame);
    stage().foresee(heart_matome);
    heart_matome.gotoAndStop(1);
    fadeIn(quickFadeSeconds);
}

void kakeraDialog::playAnimation()
{
    for (Clip* part : {&haikei, &heart_matome, &text_matome})
        part->gotoAndPlay(firstFrame);
}

void kakeraDialog::showFragments(int count)
{
    // Kizon are the fragments owned before, konkai is this time's.
    Container& owned = heart_matome.clip("kizon_kakera");
    owned.removeAllChildren();
    for (int i = 1; i < count; ++i)
        owned.add<Bitmap>(stage(), game_.bitmapDataMaster.getKakeraImg(tgNo_, i)).centreOnOrigin();
    hold(heart_matome.clip("konkai_kakera"),
        count > 0 ? game_.bitmapDataMaster.getKakeraImg(tgNo_, count) : nullptr);
    text_matome.clip("progress").gotoAndStop(count);
}

void kakeraDialog::_close()
{
    game_.soundMaster.playSE("click");
    fadeOut([this] { owner_.reset_check(tgNo_); });
}

} // namespace lumo
