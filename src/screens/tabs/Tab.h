#pragma once

#include "frame/HomePopUp.h"
#include "story/GameContext.h"

namespace lumo {

/// A tab that brings its own header and lies over the talk list's place while it is open.
class Tab : public Clip {
public:
    /// The tab has been opened.
    virtual void _start() = 0;
    /// The tab has been left.
    virtual void _stop() { park(*this); }
    /// One frame while it is open.
    virtual void _loop() { }

protected:
    Tab(const GameContext& game, std::string_view symbol)
        : Clip(game.stage, symbol)
        , game_(game)
    {
        keepToTop(child("_header"));
    }

    /// Moves a node up with the top edge of a tall display.
    void keepToTop(Node& node) const { node.moveBy({0, -1.0 * game_.app.edgeShift()}); }

    const GameContext& game_;
};

} // namespace lumo
