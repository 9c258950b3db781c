#pragma once

#include "frame/MyScroll.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "story/GameContext.h"

namespace lumo {

/// One post of the timeline, centred on its origin and as tall as its text and picture need.
class TimeLineBox : public Clip {
public:
    /// In the place of a character's number, this marks an advert.
    static constexpr CharNo advert = 0;

    /// `list` is the scroller that it will be entered into.
    TimeLineBox(const GameContext& game, const MyScroll& list);

    /// Shows a character's post, or an advert; any other number leaves the box empty.
    void setData(CharNo c, int index, const std::string& time);
    /// Shares the post with a picture.
    void _tw_btn();
    /// Shares the post's text with a chat app; no button is bound to it.
    void _line_btn();

private:
    void setAuthor(CharNo c);
    void setPost(CharNo c, int index);
    void layOut();

    const GameContext& game_;
    /// The holder of the background.
    Clip& _haikei = clip("_haikei");
    NineSlice& background_;
    Clip& _face = clip("_face");
    TextField& name_txt = textField("name_txt");
    TextField& date_txt = textField("date_txt");
    /// The post's text.
    TextField& naiyou_txt = textField("naiyou_txt");
    Clip& photoImg = clip("photoImg");
    Node& tw_btn = child("tw_btn");
    PicturePtr photo_;
};

} // namespace lumo
