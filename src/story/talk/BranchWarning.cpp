/*
 * Fades two clips in and out together through one tween, and ties the warning music to the opening
 * and closing of the reply panel. The flag isUp_ links the two: it falls as soon as a fade-out
 * starts, so a panel opened during that fade stays without music.
 */
#include "story/talk/BranchWarning.h"

namespace lumo {
namespace {

constexpr double fadeSeconds = 1;
constexpr const char* branchMusic = "bunki_cha";

} // namespace

BranchWarning::BranchWarning(const Context& context, Clip& screen)
    : sound_(context.soundMaster)
    , bunki_effect(screen.clip("bunki_effect"))
    , beat_heart(screen.clip("_header/beat_heart"))
    , effectTw(context.stage)
{
    hide();
}

void BranchWarning::fadeIn()
{
    isUp_ = true;
    bunki_effect.gotoAndPlay(1);
    beat_heart.gotoAndPlay(1);
    fade({.alpha = 0, .visible = true}, {.alpha = 1});
}

void BranchWarning::fadeOut()
{
    // Clearing the flag in the test makes a second call do nothing, so it cannot restart a running
    // fade.
    if (std::exchange(isUp_, false))
        fade({}, {.alpha = 0}, [this] { hide(); });
}

void BranchWarning::hide()
{
    isUp_ = false;
    // Stopped first, so that a fade in progress does not go on changing clips that are being put
    // away.
    effectTw.stop();
    for (Clip* clip : {&bunki_effect, &beat_heart}) {
        clip->gotoAndStop(1);
        clip->hide();
    }
}

void BranchWarning::onPanelOpening()
{
    if (!isUp_)
        return;
    // Music that is still fading out from the last opening counts as playing, and would not start.
    sound_.stopBGM();
    sound_.playFadeBGM(branchMusic);
}

void BranchWarning::onPanelClosing()
{
    // Asks what is playing, not isUp_, since the warning may have faded while the panel was open;
    // other music plays on.
    if (sound_.nowBGM() == branchMusic)
        sound_.stopFadeBGM();
}

void BranchWarning::fade(const Pose& from, const Pose& to, std::function<void()> onComplete)
{
    effectTw.play(Motion::parallel({Motion::between(bunki_effect, from, to, fadeSeconds),
                      Motion::between(beat_heart, from, to, fadeSeconds)}),
        std::move(onComplete));
}

} // namespace lumo
