/*
 * Shows a character's fragments as a heart and lets yes through to the after story once that heart
 * is whole. `_open` fills everything in with the panel and buttons at alpha 0. The heart then
 * flies in, and `onKakeraStartTweenFin` reveals the buttons and sets `adFlg_`, without which yes
 * on a whole heart does nothing. An owner either plays `flyInMotion` and reports its end itself,
 * or calls `flyIn`, which does both. Closing just tells the owner; `finishClosing` parks the
 * dialog.
 */
#include "screens/endings/kakeraDialog2.h"

#include "frame/HomePopUp.h"
#include "frame/util/Holder.h"
#include "platform/display/TextField.h"
#include "screens/endings/EndingCaption.h"

namespace lumo {
namespace {

constexpr double lockedLightness = -0.3;
constexpr int openFrame = 1;
constexpr int lockedFrame = 2;
constexpr Point ownLandingPlace{318, 426};

} // namespace

kakeraDialog2::kakeraDialog2(const GameContext& game, Owner& owner)
    : Clip(game.stage, "kakeraDialog2")
    , kakera_heart(place<FragmentHeart>("kakera_heart", game))
    , game_(game)
    , owner_(owner)
{
    game.myClickManager.addEventListener(yes_btn, [this] { onYes(); });
    game.myClickManager.addEventListener(no_btn, [this] { _close(); });
}

void kakeraDialog2::_open(CharNo c)
{
    if (!isCharacter(c))
        return;
    tgNo_ = c;
    adFlg_ = false;
    unpark(*this);
    setAlpha(1);
    _haikei.setAlpha(0);
    // Unseen rather than hidden, since the buttons answer during the fly-in too.
    setButtonAlpha(0);

    kakera_heart.fill(c);
    const bool isOpen = kakera_heart.isWhole();
    writeEndingCaption(_haikei, game_.tables, c, Ending::afterStory);
    if (!isOpen)
        _haikei.textField("title_name").setText("아직 개방되지 않았습니다.");
    holdCentred(_haikei.clip("after_photo"), isOpen ? game_.bitmapDataMaster.getAfterImg(c) : nullptr);
    _haikei.child("saisei_txt").setVisible(isOpen);
    _haikei.child("mikaihou_txt").setVisible(!isOpen);
    yes_btn.gotoAndStop(isOpen ? openFrame : lockedFrame);
}

Motion kakeraDialog2::flyInMotion(const Node& from, Point to)
{
    return Motion::serial(
        {flight(*this, MyUtil::localToStage(from), to), appear(_haikei, HomePopUp::slowFadeSeconds)});
}

void kakeraDialog2::onKakeraStartTweenFin()
{
    adFlg_ = true;
    setButtonAlpha(1);
    game_.myClickManager.setDefaultMeido(yes_btn, kakera_heart.isWhole() ? 0 : lockedLightness);
}

void kakeraDialog2::flyIn(const Node& from)
{
    ownFlight_.play(flyInMotion(from, ownLandingPlace), [this] { onKakeraStartTweenFin(); });
}

void kakeraDialog2::finishClosing()
{
    // Stopped first, since the end of the flight would show the buttons and set `adFlg_` on a
    // parked dialog.
    ownFlight_.stop();
    park(*this);
}

void kakeraDialog2::onYes()
{
    // A locked yes gives its sound even during the fly-in and leaves the dialog open. On a whole
    // heart `_close` clears `adFlg_`, so a second tap cannot call `ending_set` again.
    if (!kakera_heart.isWhole()) {
        game_.soundMaster.playSE("cancel");
    } else if (adFlg_) {
        _close();
        owner_.ending_set(tgNo_);
    }
}

void kakeraDialog2::_close()
{
    game_.soundMaster.playSE("click");
    adFlg_ = false;
    owner_.kakera_vanish();
}

void kakeraDialog2::setButtonAlpha(double alpha)
{
    yes_btn.setAlpha(alpha);
    no_btn.setAlpha(alpha);
}

} // namespace lumo
