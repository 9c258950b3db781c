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

private:
    Clip& photoContainer = clip("photoContainer");
    PicturePtr photo_;
    Tween grow_{stage()};
};

} // namespace lumo
