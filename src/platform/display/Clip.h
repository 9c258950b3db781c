#pragma once

#include "platform/display/Container.h"
#include "platform/display/Timeline.h"

namespace lumo {

/// A container with a playhead over frames numbered from 1. It plays by default, one frame a tick, on or
/// off the display list, and wraps to frame 1.
///
/// A class is bound to a library clip by deriving from this one. Every child is built with the clip, even
/// one that exists only on later frames, so members can be references: `TextField& name = textField("name")`.
class Clip : public Container {
public:
    /// An empty clip of one frame.
    explicit Clip(Stage& stage)
        : Container(stage)
    {
    }
    /// The library clip of that linkage name.
    Clip(Stage& stage, std::string_view symbol);
    /// The description must outlive the clip.
    Clip(Stage& stage, const Element& element);

    int currentFrame() const { return frame_; }
    int totalFrames() const { return content_ ? content_->frames : 1; }
    bool isPlaying() const { return isPlaying_; }

    void play();
    void stop();
    /// The frame is held within range. Going to the frame it stands on is no arrival: no script runs, so a
    /// clip that rests on a stopping frame can be played from there.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);

    /// Runs `script` on every arrival at the frame, and at once when the clip stands there now.
    void setFrameScript(int frame, std::function<void()> script);

    /// Builds a T from the arguments and puts it in the place of the `<slot>` of that name.
    template <typename T, typename... Args>
    T& place(std::string_view slot, Args&&... args)
    {
        auto node = std::make_shared<T>(std::forward<Args>(args)...);
        Timeline::replace(child(slot), node);
        return *node;
    }

private:
    friend class Timeline;

    void advance();
    void goTo(int frame);
    void arrive(int previous);
    void runScript();
    /// Rewinds this clip and those inside it as it comes to exist again, except the ones that code drives.
    void startOver();

    const ClipContent* content_ = nullptr;
    Timeline timeline_;
    std::map<int, std::function<void()>> scripts_;
    int frame_ = 1;
    bool isPlaying_ = true;
    bool isDrivenByCode_ = false;
    std::uint64_t movedOnTick_ = 0;
    Handle playhead_;
};

} // namespace lumo
