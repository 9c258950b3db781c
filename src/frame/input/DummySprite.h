#pragma once

#include "platform/display/Container.h"
#include "platform/display/Shape.h"

namespace lumo {

/// A hidden rectangle that takes the pointer for a container, so that the gaps between its children do too.
class DummySprite : public Container {
public:
    explicit DummySprite(Stage& stage)
        : Container(stage, "DummySprite")
    {
        hide();
    }

    /// Becomes the hit area of `user`, as its child at index `layer`; `area` is in the user's space.
    void _start(Container& user, const Rect& area = {-100, -100, 840, 1160}, int layer = 0)
    {
        user.addChildAt(shared_from_this(), layer);
        add<Shape>(stage(), area, Colour::rgb(0xFFFFFF));
        user.setHitArea(this);
    }

    void _remove()
    {
        removeFromParent();
        removeAllChildren();
    }
};

} // namespace lumo
