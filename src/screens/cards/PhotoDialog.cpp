/*
 * Enlarges a photo from a given point until it stands in the middle of the stage. _start() keeps
 * the picture in photo_, which the share button sends later, and a tap parks the dialog.
 */
#include "screens/cards/PhotoDialog.h"

#include "frame/util/Holder.h"
#include "promo/MyTweet.h"

namespace lumo {
namespace {

constexpr Size startSize{350, 175};
constexpr double growSeconds = 0.1;

} // namespace

PhotoDialog::PhotoDialog(const GameContext& game)
    : Clip(game.stage, "PhotoDialog")
    , game_(game)
{
    game.myClickManager.addQuietListener(child("tap_mc"), [this] {
        // A tap is ignored while the photo is still growing.
        if (!grow_.isPlaying())
            park(*this);
    });
    game.myClickManager.addEventListener(child("tw_btn"), [this] { game_.myTW._send_for_image("", photo_); });
}

void PhotoDialog::_start(Point from, PicturePtr photo)
{
    unpark(*this);
    photo_ = std::move(photo);
    holdCentred(photoContainer, photo_);
    // It grows to its own size in a few frames, where it is wanted sharp at once.
    photoContainer.setScale(1);
    stage().foresee(photoContainer);
    // Every photo starts at 350 by 175, whatever its own proportions; the tween to scale 1
    // restores them.
    photoContainer.setWidth(startSize.width);
    photoContainer.setHeight(startSize.height);
    photoContainer.moveTo(from);
    grow_.play(
        Motion::to(photoContainer, {.x = Stage::width / 2, .y = Stage::height / 2, .scale = 1}, growSeconds));
}

} // namespace lumo
