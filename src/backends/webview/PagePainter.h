#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Signal.h"

#include <chrono>
#include <list>
#include <string>

namespace lumo {

struct PaintedPage;

/// The text of a page and the address that it came from.
struct PageSource {
    std::string url;
    std::string html;
};

/// Has pages laid out and painted, each by a short-lived process of its own (`lumo-page-painter`).
///
/// A page is outside input, and neither layout nor an SVG can be interrupted or held to a budget from within.
/// A process can: whatever a page does, it costs the game no frame and cannot take it down.
class PagePainter {
public:
    /// Null when the page could not be painted within its time and memory.
    using Callback = std::function<void(std::shared_ptr<const PaintedPage>)>;

#ifdef __SANITIZE_ADDRESS__ // Layout is many times slower under the sanitizer.
    static constexpr std::chrono::seconds usualTimeLimit{120};
#else
    static constexpr std::chrono::seconds usualTimeLimit{10};
#endif

    explicit PagePainter(std::chrono::milliseconds timeLimit = usualTimeLimit);
    ~PagePainter();

    /// `onDone` is called once, by a later poll, unless the handle is cancelled first.
    Handle paint(const PageSource& source, Size viewport, Callback onDone);
    void poll();
    bool isBusy() const;

private:
    class Job;

    std::chrono::milliseconds timeLimit_;
    std::list<Job> jobs_;
};

} // namespace lumo
