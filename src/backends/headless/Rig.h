#pragma once

#include "backends/cairo/CairoCanvas.h"
#include "backends/headless/SilentAudio.h"
#include "backends/headless/VirtualClock.h"
#include "backends/library/FileLibrary.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"

namespace lumo {

/// A stage with the real library, text and renderer, on a virtual clock and without a window.
///
/// A pattern matches a shown node whose path ends in the pattern's last name and holds the others in order:
/// "TalkScene/input_btn". The first match in drawing order is taken; "ListMC[2]" takes the second.
class Rig {
public:
    struct Setup {
        /// Searched before the shipped assets.
        std::vector<std::filesystem::path> assets = {};
        /// In pixels.
        Size screen = {Stage::width, Stage::height};
        double startMs = VirtualClock::defaultStartMs;
        /// By default every paint waits for its pictures, and so is the same in every run.
        PictureWait pictures = PictureWait::always;
        /// Whether every frame is presented, as in a window, right after its tick.
        bool presentsEveryFrame = false;
    };

    /// The frames presented so far, those of them that showed less than their scene, and those held back
    /// because they would have.
    struct Presented {
        int frames = 0;
        int incomplete = 0;
        int heldBack = 0;
        /// What the last incomplete frames lacked, one line for each frame.
        std::vector<std::string> lately;
    };

    Rig();
    explicit Rig(const Setup& setup);
    ~Rig();

    /// Moves the clock a frame at a time, running timers and, unless the frame rate is 0, ticking.
    void frames(int count);
    /// Runs frames until the condition holds; false when it still does not after `limit` of them.
    [[nodiscard]] bool until(const std::function<bool()>& condition, int limit);
    [[nodiscard]] bool untilShown(std::string_view pattern, int limit);
    /// Moves the clock and runs each timer at its time, without frames.
    void away(double seconds);

    /// Every shown node in drawing order.
    std::vector<Node*> shownNodes() const;
    std::vector<Node*> findAll(std::string_view pattern) const;
    /// Null when nothing shown matches.
    Node* find(std::string_view pattern) const;
    bool isShown(std::string_view pattern) const { return find(pattern) != nullptr; }
    /// These throw std::runtime_error when nothing of their kind is shown there.
    Node& node(std::string_view pattern) const;
    Clip& clip(std::string_view pattern) const;
    std::string text(std::string_view pattern) const;

    /// Presses and releases at the node's centre; the tap goes to whatever is really there.
    void tap(std::string_view pattern);
    void tapAt(Point position);

    /// Paints as a window does after a tick, and gives the boxes of pixels that it painted.
    std::vector<Rect> paint();
    /// Paints as a window does after a tick, and counts the frame as presented.
    void present();
    const Presented& presented() const { return presented_; }
    /// Paints until every picture is there, and sharp.
    void paintCompletely();
    /// 0xRRGGBB of the up-to-date picture at a stage point.
    std::uint32_t pixelAt(Point position);
    std::vector<std::uint8_t> png();
    void shot(const std::filesystem::path& file);

    /// Raised in every frame before the timers and the tick: the place to poll.
    Signal<> beforeFrame;
    /// Raised between events, when none of the app's code is running: the place to end the app.
    Signal<> afterEvent;

    VirtualClock clock;
    const AssetIndex assets;
    FileLibrary library;
    const std::unique_ptr<TextShaper> shaper;
    Stage stage;
    SilentAudio audio;
    Renderer renderer;

private:
    void runTimers();

    Size screen_;
    PictureWait pictures_;
    bool presentsEveryFrame_;
    Presented presented_;
    FrameHold hold_;
    /// When the last frame was held back, as the next begins no sooner than a frame's time after it.
    std::optional<std::chrono::steady_clock::time_point> heldAt_;
    std::unique_ptr<CairoCanvas> canvas_;
};

} // namespace lumo
