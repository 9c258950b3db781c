/*
 * Lays out the rows of the talk around their balloons. The content is written first and sizes the
 * balloon; the time, the read mark, the face and the effects are then placed from the balloon's
 * box, so a time written before its content would be placed by an outdated box. The stamp row has
 * no balloon and just holds its picture.
 */
#include "story/talk/TalkBoxes.h"

#include "frame/util/Holder.h"
#include "platform/display/TextField.h"

namespace lumo {
namespace {

constexpr double playerTextInset = 10;
constexpr Size photoSize{200, 100};
constexpr Size photoBalloonSize{260, 140};
/// From the balloon's corner to the photo's.
constexpr Point photoInset{40, 20};
constexpr Size stampSize{175, 175};

// Stretches the picture to that size whatever its own proportions, and centres it last, once the
// size is final.
void holdAtSize(Container& holder, PicturePtr picture, Size size)
{
    Bitmap& bitmap = hold(holder, std::move(picture));
    bitmap.setWidth(size.width);
    bitmap.setHeight(size.height);
    bitmap.centreOnOrigin();
}

} // namespace

void TalkBox_C::writeText(std::string_view text)
{
    balloon_.enclose(textField("talk_txt"), text);
    placeFaceBeside(balloon_.box());
}

void TalkBox_C::writeTimeStamp(const std::optional<TimeStamp>& stamp)
{
    writeTime(stamp);
    placeTimeBeside(balloon_.box());
}

void TalkBox_C::effectCreate()
{
    addEffect("hukiEffect_men", balloon_.box().centre());
    effectOn_ = true;
}

void TalkBox_S::writeText(std::string_view text)
{
    TextField& talk_txt = textField("talk_txt");
    balloon_.enclose(talk_txt, text);
    // The balloon's left edge is read after enclose, which fits the balloon to the text.
    talk_txt.setX(balloon_.box().x + playerTextInset);
}

void TalkBox_S::writeTimeStamp(const std::optional<TimeStamp>& stamp, Status status)
{
    writeTime(stamp);
    placeTimeBeside(balloon_.box());
    // Puts the time on the left of the balloon, right edge to balloon: a balloon at 300 and a time
    // 40 wide give 260.
    time_txt.setX(balloon_.box().x - time_txt.width());
    setStatus(status);
}

// Stands on top of the time, so the time has to be placed first. The position is worked out again
// on each call, because the width changes with the text.
void TalkBox_S::setStatus(Status status)
{
    TextField& status_txt = textField("status_txt");
    status_txt.setText(status == Status::read ? "읽음" : " ");
    status_txt.moveTo({balloon_.box().x - status_txt.width(), time_txt.y() - status_txt.height()});
}

void TalkBox_S::effectCreate()
{
    addEffect("hukiEffect_women", {balloon_.box().centre().x, balloon_.box().y});
    context_.game.soundMaster.playSE("mowamowa");
}

talkBoxPhoto::talkBoxPhoto(const RowContext& context)
    : CharacterRow(context, "talkBoxPhoto")
{
    onTap(photoContainer, [this] {
        // photo_ is read at the moment of the tap, so the handler can be set before setPhoto has
        // run.
        context_.listener._tapPhoto(MyUtil::localToStage(photoContainer), photo_);
        context_.game.soundMaster.playSE("click");
    });
}

void talkBoxPhoto::setPhoto(int number)
{
    photo_ = context_.game.bitmapDataMaster.getTalkPhoto(context_.c, number);
    holdAtSize(photoContainer.clip("photo"), photo_, photoSize);
    balloon_.resize(photoBalloonSize);
    const Rect balloon = balloon_.box();
    // The photo is centred on its origin, hence the half sizes: a balloon at (0, 0) puts the
    // container at (140, 70).
    photoContainer.moveTo(
        {balloon.x + photoInset.x + photoSize.width / 2, balloon.y + photoInset.y + photoSize.height / 2});
    placeFaceBeside(balloon);
}

void talkBoxPhoto::writeTimeStamp(const std::optional<TimeStamp>& stamp)
{
    writeTime(stamp);
    placeTimeBeside(balloon_.box());
}

void talkBoxStamp::setStamp(int number)
{
    holdAtSize(
        clip("stampContainer"), context_.game.bitmapDataMaster.getTalkStamp(context_.c, number), stampSize);
}

} // namespace lumo
