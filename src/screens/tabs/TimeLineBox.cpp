/*
 * Fills one timeline box and arranges its parts around its centre. setData sets the author, then
 * the text and picture, and lays the box out last, because the positions depend on the sizes that
 * the content gives. The sharing methods read the name and text back from the fields, so they send
 * what the box shows.
 */
#include "screens/tabs/TimeLineBox.h"

#include "frame/util/Holder.h"
#include "story/scenario/MessageText.h"

namespace lumo {
namespace {

constexpr Rect backgroundGrid{50, 50, 530, 430};
constexpr CharNo advertiser = 4;
constexpr int noPhotoFrame = 1;
constexpr int photoFrame = 2;

/// The height that a box has beyond its face, picture and text.
constexpr double spareHeight = 120;
constexpr double faceInset = 25;
constexpr double buttonInset = 20;
constexpr double captionGap = 15;
constexpr double photoGap = 10;

} // namespace

TimeLineBox::TimeLineBox(const GameContext& game, const MyScroll& list)
    : Clip(game.stage, "TimeLineBox")
    , game_(game)
    , background_(_haikei.add<NineSlice>(game.stage, game.stage.library().picture("TL_Haikei"), backgroundGrid))
{
    _haikei.moveTo({-_haikei.width() / 2, -_haikei.height() / 2});
    // The list is captured by reference, so it has to outlive this listener.
    game.myClickManager.addEventListener(tw_btn, [this, &list] {
        // A dragged list keeps the button under the finger, so the release would count as a tap.
        if (!list.isDragging())
            _tw_btn();
    });
}

void TimeLineBox::setData(CharNo c, int index, const std::string& time)
{
    if (isCharacter(c)) {
        setAuthor(c);
        setPost(c, index);
    } else if (c == advert) {
        setAuthor(advertiser);
        const int line = MyUtil::xGetRandom(game_.random, 0, game_.tables.getTimeLineAdNum() - 1);
        naiyou_txt.setText(game_.tables.getTimeLineAdNaiyou(line));
    } else {
        // An unknown number leaves before the date and the layout are touched.
        return;
    }
    date_txt.setText(time);
    layOut();
}

void TimeLineBox::_tw_btn()
{
    game_.soundMaster.playSE("click");
    game_.myTW._send_for_image(name_txt.text() + " : " + naiyou_txt.text(),
        photo_ ? photo_ : game_.bitmapDataMaster.getSharePicture());
}

void TimeLineBox::_line_btn()
{
    MyUtil::_line(game_, name_txt.text() + ":" + naiyou_txt.text());
}

void TimeLineBox::setAuthor(CharNo c)
{
    holdCentred(_face.clip("bmpContainer"), game_.bitmapDataMaster.getFace(c));
    name_txt.setText(game_.tables.getHandle(c));
}

void TimeLineBox::setPost(CharNo c, int index)
{
    const MessageText post(game_.tables.getTimeLineNaiyou(c, index));
    naiyou_txt.setText(post.text);
    photo_ = post.photo ? game_.bitmapDataMaster.getTimeLineImg(c) : nullptr;
    // The frame is chosen before the height is summed below, since photoImg's height goes into
    // that sum.
    photoImg.gotoAndStop(photo_ ? photoFrame : noPhotoFrame);
    hold(photoImg.clip("bmpContainer"), photo_);
    // With a face of 80, no picture height and a text of 60, the background becomes 80 + 0 + 60 +
    // 120 = 260 high.
    background_.setHeight(_face.height() + photoImg.height() + naiyou_txt.height() + spareHeight);
}

void TimeLineBox::layOut()
{
    // The order matters: the name hangs on the face, the date on the name, the picture on the face
    // and the text on the picture.
    const double left = -background_.width() / 2;
    const double top = -background_.height() / 2;
    _haikei.moveTo({left, top});
    // -top is the bottom edge. For a height of 260 and a button of 40, y is 130 - 20 - 20 = 90.
    tw_btn.setY(-top - tw_btn.height() / 2 - buttonInset);
    _face.moveTo({left + _face.width() / 2 + faceInset, top + _face.height() / 2 + faceInset});
    name_txt.moveTo({_face.x() + _face.width(), _face.y() - name_txt.height() / 2 - captionGap});
    date_txt.moveTo({name_txt.x(), name_txt.y() + (name_txt.height() + date_txt.height()) / 2 + captionGap});
    photoImg.moveTo({-photoImg.width() / 2, _face.y() + _face.height() / 2 + photoGap});
    naiyou_txt.setY(photoImg.y() + photoImg.height() + photoGap);
}

} // namespace lumo
