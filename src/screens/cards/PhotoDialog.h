#pragma once

#include "frame/HomePopUp.h"
#include "story/GameContext.h"

namespace lumo {

/// Shows a photo of the chat enlarged, with a button to share it; a tap closes it.
class PhotoDialog : public Clip {
public:
    explicit PhotoDialog(const GameContext& game);

    /// Grows the photo from a stage point to the stage's centre.
    void _start(Point from, PicturePtr photo);
    /// Shares the game with a chat app; no button is bound to it.
    void _line() const { MyUtil::_line(game_, ""); }

private:
    const GameContext& game_;
    Clip& photoContainer = clip("photoContainer");
    PicturePtr photo_;
    Tween grow_{stage()};
};

} // namespace lumo
