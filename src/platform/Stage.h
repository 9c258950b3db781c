#pragma once

#include "platform/Keyboard.h"
#include "platform/PointerRouter.h"
#include "platform/ports/Canvas.h"
#include "platform/ports/Library.h"

namespace lumo {

/// The display list with everything that moves it: the frame tick, timers, input and the app's lifecycle.
/// A host drives it, and it outlives every node.
class Stage {
public:
    /// The design size in points.
    static constexpr int width = 640;
    static constexpr int height = 960;
    static constexpr int nominalFrameRate = 32;

    Stage(const Clock& clock, Library& library, TextShaper& textShaper);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    const Clock& clock() const { return clock_; }
    Library& library() const { return library_; }
    TextShaper& textShaper() const { return textShaper_; }
    Timers& timers() { return timers_; }
    PointerRouter& pointer() { return pointer_; }
    Keyboard& keyboard() { return keyboard_; }

    /// The top of the display list. The app adds its root at index 0.
    Container& top() const { return *top_; }
    /// Above everything of the app's: web views and native ads.
    Container& nativeLayer() const { return *nativeLayer_; }

    /// Ticks a second; at 0 the host sends none.
    int frameRate() const { return frameRate_; }
    void setFrameRate(int rate) { frameRate_ = rate; }

    /// One frame: tweens move, playheads advance and run their scripts, then `enterFrame` is raised.
    void tick();
    std::uint64_t tickCount() const { return tickCount_; }

    /// Grows with every change that might be seen.
    std::uint64_t revision() const { return revision_; }
    void invalidate() { ++revision_; }

    /// Has the pictures under the node made ready as it stands now, though it may still be faded out, parked
    /// or covered, so that they are there on its first visible frame. What it shows is taken now: a node that
    /// will change on its way in can be foreseen once for each look.
    void foresee(const Node& node) { foresee(node, node.stageMatrix()); }
    /// As it will stand once it is put under `parent`.
    void foresee(const Node& node, const Node& parent) { foresee(node, parent.stageMatrix() * node.matrix()); }
    /// What has been foreseen since the last call, placed on the stage.
    std::vector<Placed<Drawable>> takeForeseen() { return std::exchange(foreseen_, {}).drawables; }
    /// Has the pictures under the node made and kept while it is out of view, as those of the screen that most
    /// taps lead back to, for as long as the node lives.
    void keepReady(const Node& node) { keptReady_.push_back(node.weak_from_this()); }
    /// What is kept ready as it stands now, placed on the stage.
    std::vector<Placed<Drawable>> keptReady();

    /// Keeps something alive until the end of the tick, so that it can be dropped from inside its own code.
    void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }
    /// Lets go of it all now; never call this from a listener.
    void releaseRetired();
    int liveNodes() const { return liveNodes_; }

    Signal<> enterFrame;
    /// Raised by the host: the app came to the front, went to the back, is being closed.
    Signal<> activate;
    Signal<> deactivate;
    Signal<> exiting;

private:
    void foresee(const Node& node, const Matrix& matrix);

    friend class Clip;
    friend class Node;
    friend class Tween;

    const Clock& clock_;
    Library& library_;
    TextShaper& textShaper_;
    int frameRate_ = nominalFrameRate;
    std::uint64_t tickCount_ = 0;
    std::uint64_t revision_ = 0;
    int liveNodes_ = 0;
    Signal<> tweens_;
    Signal<> playheads_;
    Timers timers_{clock_};
    PointerRouter pointer_{*this};
    Keyboard keyboard_{timers_};
    std::vector<std::shared_ptr<void>> retired_;
    struct Foreseen {
        std::vector<Placed<Drawable>> drawables;
        /// The tick in which the last of them was foreseen.
        std::uint64_t tick = 0;
    };
    Foreseen foreseen_;
    std::vector<std::weak_ptr<const Node>> keptReady_;
    std::shared_ptr<Container> top_;
    std::shared_ptr<Container> nativeLayer_;
};

} // namespace lumo
