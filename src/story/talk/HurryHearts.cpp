/*
 * Answers a tap on the hurry button by launching a heart from it towards the meter's phone, and
 * steps the hearts on each frame. A tap takes a heart from `spareHeart`, poses it and starts it;
 * when its `_loop` later returns true, the meter moves and `onLanding_` is called. A heart that
 * has landed stays in the pool to be flown again.
 */
#include "story/talk/HurryHearts.h"

#include "frame/util/MyUtil.h"

#include <cmath>

namespace lumo {
namespace {

constexpr std::size_t mostHearts = 49;

} // namespace

HurryHearts::HurryHearts(
    const Context& context, Clip& screen, WaitMeter& meter, std::function<void()> onLanding)
    : context_(context)
    , screen_(screen)
    , meter_(meter)
    , onLanding_(std::move(onLanding))
{
    context.myClickManager.addEventListener(saisoku_btn, [this] { _saisoku(); });
}

void HurryHearts::_loop()
{
    for (saisokuHeart* heart : saisokuArray) {
        if (heart->_loop()) {
            meter_.action_meter();
            onLanding_();
        }
    }
}

void HurryHearts::stopAll()
{
    for (saisokuHeart* heart : saisokuArray)
        heart->_chudan();
}

void HurryHearts::sakuzyoSaisoku(saisokuHeart& heart)
{
    // Erasing invalidates a running loop over the pool, so this must not be called from within
    // `_loop` or `stopAll`.
    std::erase(saisokuArray, &heart);
    heart.removeFromParent();
}

void HurryHearts::_saisoku()
{
    if (modasenai || meter_.isFinished())
        return;
    saisoku_btn.gotoAndPlay(1);
    context_.soundMaster.playSE("touch");
    saisokuHeart* heart = spareHeart();
    // With all 49 hearts in flight, the tap has still played the button and its sound, but sends
    // nothing.
    if (!heart)
        return;

    const Node& drawn = saisoku_btn.child("nakami_heart");
    const auto side = static_cast<saisokuHeart::Side>(MyUtil::xGetRandom(context_.random, 1, 2));
    heart->raise();
    heart->setStartPos(MyUtil::localToStage(saisoku_btn),
        {std::trunc(drawn.width()), std::trunc(drawn.height())}, MyUtil::localToStage(meter_.phone()), side);
    heart->_play();
}

saisokuHeart* HurryHearts::spareHeart()
{
    if (saisokuArray.size() < mostHearts)
        return saisokuArray.emplace_back(&screen_.add<saisokuHeart>(context_));
    const auto idle = std::ranges::find_if_not(saisokuArray, &saisokuHeart::isFlying);
    return idle == saisokuArray.end() ? nullptr : *idle;
}

} // namespace lumo
