#pragma once

#include "platform/display/Clip.h"

namespace lumo {

/// What the scene controller switches between.
class IFScene : public Clip {
public:
    using Clip::Clip;

    /// The loading cover is opening: the scene may begin.
    virtual void _start() = 0;
    /// One frame; the scene attaches it itself, in `_start` and `_fukki`.
    virtual void play_loop() = 0;
    /// A switch away from the scene has been asked for.
    virtual void _remove() = 0;
    /// The cover is closed, and the scene is about to leave the display for good.
    virtual void _delete() { }
    /// Standby (taiki): another scene is to be stacked over it.
    virtual void _taiki() { }
    /// Return (fukki): the cover is opening on it again.
    virtual void _fukki() { }
    /// The app goes to the background (chudan), and comes back.
    virtual void _chudan() { }
    virtual void _active() { }
};

/// A kind of scene, known by its name.
struct SceneClass {
    std::string name;
    std::function<std::shared_ptr<IFScene>()> create;
};

} // namespace lumo
