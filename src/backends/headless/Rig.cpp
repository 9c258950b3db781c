/*
 * Drives a stage by hand, finds nodes by pattern and reads back what is painted. frames() is the
 * main loop: it moves the virtual clock, lets listeners poll, runs the timers, ticks the stage and
 * may present the result. Queries walk the tree of shown nodes afresh at each call, so they see
 * the state after the last event. Everything that paints shares one canvas, made at the first
 * paint.
 */
#include "backends/headless/Rig.h"

#include "backends/cairo/CairoCanvas.h"
#include "backends/cairo/PangoShaper.h"
#include "platform/core/Value.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

#include <cstring>
#include <fstream>
#include <thread>

namespace lumo {
namespace {

constexpr double frameMs = 1000.0 / Stage::nominalFrameRate;
/// How many of the last incomplete frames are told of.
constexpr std::size_t keptReports = 20;

// Lists a parent before its children, which gives the drawing order. A child that is not drawn
// hides its whole subtree, and the starting container itself is not listed.
void collectShown(const Container& parent, std::vector<Node*>& nodes)
{
    for (const auto& child : parent.children()) {
        if (!child->isDrawn())
            continue;
        nodes.push_back(child.get());
        if (child->asContainer())
            collectShown(*child->asContainer(), nodes);
    }
}

/// Whether the node bears the pattern's last name, and its ancestors the others in order.
bool matches(const Node& node, std::string_view pattern)
{
    const std::size_t slash = pattern.rfind('/');
    if (slash == std::string_view::npos)
        return node.label() == pattern;
    if (node.label() != pattern.substr(slash + 1))
        return false;
    // Other nodes may lie between two names: "TalkScene/input_btn" also matches a button several
    // levels below TalkScene. Each ancestor is tried against the rest of the pattern.
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (matches(*ancestor, pattern.substr(0, slash)))
            return true;
    }
    return false;
}

template <typename T>
T& shownAs(Node* node, std::string_view pattern)
{
    // Casting null gives null, so a missing node and one of the wrong kind both reach the throw,
    // where the message tells them apart.
    if (auto* found = dynamic_cast<T*>(node))
        return *found;
    throw std::runtime_error(std::string(pattern) + (node ? " is another kind of node" : " is not visible"));
}

} // namespace

Rig::Rig()
    : Rig(Setup{})
{
}

Rig::Rig(const Setup& setup)
    : clock(setup.startMs)
    , assets(setup.assets)
    , library(assets)
    , shaper(std::make_unique<PangoShaper>())
    , stage(clock, library, *shaper)
    , audio(assets, stage)
    , renderer(stage, setup.screen)
    , screen_(setup.screen)
    , pictures_(setup.pictures)
    , presentsEveryFrame_(setup.presentsEveryFrame)
{
}

Rig::~Rig() = default;

void Rig::frames(int count)
{
    for (int i = 0; i < count; ++i) {
        // After a frame held back, a window's pictures' threads have the rest of the frame's time before the
        // next.
        if (const auto heldAt = std::exchange(heldAt_, std::nullopt))
            std::this_thread::sleep_until(*heldAt + std::chrono::duration<double, std::milli>(frameMs));
        // The clock moves first, so that listeners, timers and the tick all see the new frame's
        // time.
        clock.advance(frameMs);
        beforeFrame.emit();
        afterEvent.emit();
        runTimers();
        // At a frame rate of 0 the stage stands still, but the clock, the polling and the timers
        // go on.
        if (stage.frameRate() > 0)
            stage.tick();
        afterEvent.emit();
        if (presentsEveryFrame_ && stage.frameRate() > 0)
            present();
    }
}

bool Rig::until(const std::function<bool()>& condition, int limit)
{
    // The condition is tested before each frame, so one that already holds costs no frames. It is
    // asked once more for the result and should therefore have no side effects.
    for (int i = 0; i < limit && !condition(); ++i)
        frames(1);
    return condition();
}

bool Rig::untilShown(std::string_view pattern, int limit)
{
    return until([&] { return isShown(pattern); }, limit);
}

void Rig::away(double seconds)
{
    const double end = clock.elapsedMs() + seconds * 1000;
    // The next due time is read again after each run, as a timer may set another. From 1000 ms,
    // two seconds away end at 3000: a timer due at 1500 runs then, and one that it sets for 2500
    // runs too, but one for 3500 stays waiting.
    for (auto due = stage.timers().nextDue(); due && *due <= end; due = stage.timers().nextDue()) {
        // A timer that is already overdue runs at the present time, as the clock must not go back.
        clock.advance(std::max(0.0, *due - clock.elapsedMs()));
        runTimers();
    }
    clock.advance(end - clock.elapsedMs());
}

void Rig::runTimers()
{
    stage.timers().runDue();
    afterEvent.emit();
}

std::vector<Node*> Rig::shownNodes() const
{
    std::vector<Node*> nodes;
    collectShown(stage.top(), nodes);
    return nodes;
}

std::vector<Node*> Rig::findAll(std::string_view pattern) const
{
    // An index picks among the matches so far; what follows it is sought inside that one.
    const std::size_t open = pattern.rfind('[');
    // Without a '[' the search starts past the end and finds nothing, which leads to the plain
    // case below.
    const std::size_t close = pattern.find(']', open);
    std::vector<Node*> nodes;
    if (close == std::string_view::npos) {
        nodes = shownNodes();
    } else {
        // The last index is handled here and earlier ones by the recursion. For
        // "ListMC[2]/name_txt" the candidates are all matches of "ListMC", and the second is
        // chosen.
        const std::vector<Node*> candidates = findAll(pattern.substr(0, open));
        const int index = leadingInt(pattern.substr(open + 1));
        // Indices count from 1; one outside the matches finds nothing and is no error.
        if (index < 1 || index > std::ssize(candidates))
            return {};
        Node* chosen = candidates[index - 1];
        if (close + 1 == pattern.size())
            return {chosen};
        if (chosen->asContainer())
            collectShown(*chosen->asContainer(), nodes);
        // Drops everything up to the bracket and the slash after it, leaving "name_txt" in the
        // example.
        pattern.remove_prefix(close + 2);
    }
    std::erase_if(nodes, [pattern](const Node* node) { return !matches(*node, pattern); });
    return nodes;
}

Node* Rig::find(std::string_view pattern) const
{
    const std::vector<Node*> nodes = findAll(pattern);
    return nodes.empty() ? nullptr : nodes.front();
}

Node& Rig::node(std::string_view pattern) const
{
    return shownAs<Node>(find(pattern), pattern);
}

Clip& Rig::clip(std::string_view pattern) const
{
    return shownAs<Clip>(find(pattern), pattern);
}

std::string Rig::text(std::string_view pattern) const
{
    return shownAs<TextField>(find(pattern), pattern).text();
}

void Rig::tap(std::string_view pattern)
{
    tapAt(node(pattern).stageBounds().centre());
}

void Rig::tapAt(Point position)
{
    stage.pointer().press(position);
    // Press and release are separate events, so listeners get their turn between the two.
    afterEvent.emit();
    stage.pointer().release(position);
    afterEvent.emit();
}

std::vector<Rect> Rig::paint()
{
    if (!canvas_)
        canvas_ = std::make_unique<CairoCanvas>(screen_, pictures_);
    std::vector<Rect> painted = renderer.paint(*canvas_);
    canvas_->rest(clock.elapsedMs());
    return painted;
}

void Rig::present()
{
    // When nothing was repainted there is no new frame, and no count changes.
    if (paint().empty())
        return;
    const Shortfalls& shortfalls = canvas_->shortfalls();
    if (!hold_.shows(shortfalls)) {
        ++presented_.heldBack;
        // frames() reads this and sleeps in real time before its next step, since the virtual
        // clock gives the picture threads no time to work.
        heldAt_ = std::chrono::steady_clock::now();
        return;
    }
    ++presented_.frames;
    // An incomplete frame that is shown anyway counts in both totals.
    if (!shortfalls.isWhole()) {
        ++presented_.incomplete;
        std::string line = "tick " + std::to_string(stage.tickCount()) + ":";
        for (const std::string& what : shortfalls.what)
            line += " " + what;
        presented_.lately.push_back(std::move(line));
        if (presented_.lately.size() > keptReports)
            presented_.lately.erase(presented_.lately.begin());
    }
}

void Rig::paintCompletely()
{
    // Each pass paints, and if something is still lacking, lets the canvas settle before painting
    // again.
    for (paint(); !renderer.isComplete(); paint())
        canvas_->settle();
}

std::uint32_t Rig::pixelAt(Point position)
{
    paintCompletely();
    const Point at = renderer.view(screen_).apply(position);
    // Keeps the read below inside the pixel data.
    if (!Rect{0, 0, screen_.width, screen_.height}.contains(at))
        throw std::out_of_range("that point is off the screen");
    cairo_surface_t* surface = canvas_->surface();
    std::uint32_t pixel = 0;
    // Rows are a stride apart, which may be more than the width needs. With a stride of 400, the
    // point (3.7, 2.2) is cut to column 3 of row 2, at byte 2 * 400 + 3 * 4 = 812.
    const auto offset = static_cast<std::size_t>(at.y) * cairo_image_surface_get_stride(surface)
        + static_cast<std::size_t>(at.x) * sizeof pixel;
    std::memcpy(&pixel, cairo_image_surface_get_data(surface) + offset, sizeof pixel);
    // Drops the top byte and leaves the three colour bytes.
    return pixel & 0xFFFFFF;
}

std::vector<std::uint8_t> Rig::png()
{
    paintCompletely();
    return encodePng(canvas_->surface());
}

void Rig::shot(const std::filesystem::path& file)
{
    const std::vector<std::uint8_t> bytes = png();
    std::ofstream stream(file, std::ios::binary);
    // A file that could not be opened fails here too. The flush brings out errors that the
    // stream's destructor would otherwise swallow.
    if (!stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace lumo
