/*
 * Shows as many fragments as the player has earned and loops the glow when the heart is whole.
 */
#include "screens/endings/FragmentHeart.h"

#include "frame/util/Holder.h"

namespace lumo {
namespace {

constexpr int restingFrame = 1;
constexpr int firstShiningFrame = 2;

} // namespace

FragmentHeart::FragmentHeart(const GameContext& game)
    : Clip(game.stage, "FragmentHeart")
    , game_(game)
{
    stop();
    // Wrapping round to the resting frame would make the glow blink.
    setFrameScript(totalFrames(), [this] { gotoAndPlay(firstShiningFrame); });
}

void FragmentHeart::fill(CharNo c)
{
    // Must come before kosu_ is replaced, since it empties holders by the old count: going from
    // four fragments to two would otherwise leave the third and fourth in place.
    kakera_reset();
    kosu_ = game_.tables.check_endsu(c);
    for (int fragment = 1; fragment <= kosu_; ++fragment)
        holdCentred(holder(fragment), game_.bitmapDataMaster.getKakeraImg(c, fragment));
    if (isWhole())
        gotoAndPlay(firstShiningFrame);
}

void FragmentHeart::kakera_reset()
{
    for (; kosu_ > 0; --kosu_)
        holder(kosu_).removeAllChildren();
    gotoAndStop(restingFrame);
}

} // namespace lumo
