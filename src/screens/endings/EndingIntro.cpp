#include "screens/endings/EndingIntro.h"

#include "frame/HomePopUp.h"

namespace lumo {
namespace {

constexpr int restingFrame = 1;
constexpr int firstFrame = 2;
constexpr int badHandOverFrame = 291;
constexpr int normalHandOverFrame = 222;
constexpr int fadeHandOverFrame = 79;
/// The glass heart and its glow are in by then, and the beating heart's glow and stars.
constexpr int badBroughtInFrame = 34;
constexpr int normalBroughtInFrame = 50;
/// The two intros are drawn from the corner of the largest display, the two fades from the stage's.
constexpr Point displayCorner{-100, -100};
constexpr Point stageCorner{0, 0};

} // namespace

EndingIntro::EndingIntro(const Context& game, Owner& owner, std::string_view symbol, Point place,
    int handOverFrame, int broughtInFrame)
    : Clip(game.stage, symbol)
    , soundMaster_(game.soundMaster)
    , place_(place)
    , broughtInFrame_(broughtInFrame)
{
    setFrameScript(restingFrame, [this] { hide(); });
    setFrameScript(handOverFrame, [this, &owner] {
        owner.toEnding();
        park(*this, -farParkingX);
    });
}

void EndingIntro::_play()
{
    unpark(*this, place_);
    // Its large glows are made ready as it begins, so that they fade in whole.
    gotoAndStop(broughtInFrame_);
    stage().foresee(*this);
    gotoAndPlay(firstFrame);
}

void EndingIntro::playOnFrames(const char* sound, std::initializer_list<int> frames)
{
    for (const int frame : frames)
        setFrameScript(frame, [this, sound] { soundMaster_.playSE(sound); });
}

badIn::badIn(const Context& game, Owner& owner)
    : EndingIntro(game, owner, "badIn", displayCorner, badHandOverFrame, badBroughtInFrame)
{
    playOnFrames("hibi1", {38});
    playOnFrames("hibi2", {62, 91, 105, 111, 114});
    playOnFrames("hibi3", {154});
}

nomalIn::nomalIn(const Context& game, Owner& owner)
    : EndingIntro(game, owner, "nomalIn", displayCorner, normalHandOverFrame, normalBroughtInFrame)
{
    playOnFrames("beat", {60, 100, 128, 151, 172, 193, 215});
}

kuroFade::kuroFade(const Context& game, Owner& owner)
    : EndingIntro(game, owner, "kuroFade", stageCorner, fadeHandOverFrame, firstFrame)
{
}

siroFade::siroFade(const Context& game, Owner& owner)
    : EndingIntro(game, owner, "siroFade", stageCorner, fadeHandOverFrame, firstFrame)
{
}

} // namespace lumo
