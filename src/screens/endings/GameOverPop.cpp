/*
 * Shows the result of an ending in stages. _open() prepares the card at rest, _loop() steps the
 * fade and starts the build-up once the card is fully shown, and followBuildUp() writes the texts
 * at their frames. At the last stage it starts the ad and lets the back button in. _close() stops
 * the ad and begins the fade-out, after which _loop() parks the card.
 */
#include "screens/endings/GameOverPop.h"

#include "platform/Edition.h"
#include "platform/display/TextField.h"
#include "story/scenario/EndingLabel.h"

namespace lumo {
namespace {

constexpr int nameFrame = 26;
constexpr int titleFrame = 85;
constexpr int builtUpFrame = 171;

constexpr int backWaitingFrame = 2;
constexpr int backArrivingFrame = 3;
constexpr int backReadyFrame = 30;

constexpr double buttonGroupYWithAd = 611;
constexpr double buttonGroupYWithoutAd = 837;

} // namespace

GameOverPop::GameOverPop(const GameContext& game, Owner& owner)
    : Clip(game.stage, "GameOverPop")
    , game_(game)
{
    game.myClickManager.addEventListener(back_btn, [this, &owner] {
        // A tap while the button is still arriving, before frame 30, has no effect.
        if (back_btn.currentFrame() == backReadyFrame)
            owner.closeGameOverPop();
    });
    game.myClickManager.addEventListener(waku_matome.child("review_btn"), [this] {
        if (isBuiltUp())
            MyUtil::_review(game_);
    });
    game.myClickManager.addEventListener(waku_matome.child("tw_btn"), [this] {
        if (isBuiltUp())
            game_.myTW._send_for_image(shareText(), game_.bitmapDataMaster.getSharePicture());
    });
}

void GameOverPop::_open(CharNo c, Ending ending)
{
    if (!isCharacter(c))
        return;
    fade_.open();
    // Blocks _close() again and lets followBuildUp() start the ad once in this opening.
    adSet_ = false;
    charNo_ = c;
    pattern_ = ending;

    back_btn.gotoAndStop(backWaitingFrame);
    gotoAndStop(patternOf(ending));
    end.clip("charTatie").gotoAndStop(c);
    // Both clips wait on their first frame until the fade-in is over.
    end.gotoAndStop(1);
    waku_matome.gotoAndStop(1);

    // Read once per opening, so that the ad's frame, the height of the button group and the start
    // of the ad agree. The group stands at 611 with an ad and at 837 without.
    sinsaCheck_ = game_.adManager.sinsaCheck();
    waku_matome.child("waku/adwaku").setVisible(sinsaCheck_);
    waku_matome.setY(sinsaCheck_ ? buttonGroupYWithAd : buttonGroupYWithoutAd);
    stage().foresee(*this);
}

void GameOverPop::_loop()
{
    if (fade_.state() == StepFade::State::shown) {
        followBuildUp();
        return;
    }
    const StepFade::Outcome outcome = fade_.step();
    if (outcome == StepFade::Outcome::justShown) {
        end.gotoAndPlay(1);
        waku_matome.gotoAndPlay(1);
    } else if (outcome == StepFade::Outcome::justGone) {
        park(*this);
    }
}

void GameOverPop::_close()
{
    if (!adSet_)
        return;
    game_.soundMaster.playSE("click");
    _stop_adFeed();
    fade_.close();
}

void GameOverPop::shareToChat() const
{
    MyUtil::_line(game_, shareText());
}

void GameOverPop::followBuildUp()
{
    if (end.currentFrame() == nameFrame) {
        end.textField("charname").setText(game_.tables.getCharName(charNo_) + "편");
        end.textField("endmei").setText(MyUtil::Han2Zen(endingLabel(pattern_)));
    } else if (end.currentFrame() == titleFrame) {
        end.textField("titlename").setText(game_.tables.getTitleName(charNo_, pattern_));
    } else if (isBuiltUp() && !adSet_) {
        _start_adRectan();
        // Set even when ads are off, because _close() waits for it as well.
        adSet_ = true;
        back_btn.gotoAndPlay(backArrivingFrame);
    }
}

bool GameOverPop::isBuiltUp() const
{
    return end.currentFrame() == builtUpFrame;
}

std::string GameOverPop::shareText() const
{
    // Without an ending the app's name takes the place of label and title; otherwise the text
    // reads "name: label : title".
    const std::string result = pattern_ == Ending::none
        ? game_.edition.appName
        : endingLabel(pattern_) + " : " + game_.tables.getTitleName(charNo_, pattern_);
    return game_.tables.getCharName(charNo_) + ": " + result;
}

void GameOverPop::_start_adRectan()
{
    if (sinsaCheck_)
        game_.ads.ad_450_375._start_no_reload(&child("ad"));
}

void GameOverPop::_stop_adFeed()
{
    game_.ads.ad_450_375._stop();
}

} // namespace lumo
