#pragma once

#include "backends/cairo/CairoCanvas.h"
#include "platform/Renderer.h"

#include <SDL.h>

namespace lumo {

/// A resizable window that shows the whole of the device's screen, at the density of the display.
class SdlWindow {
public:
    /// Throws std::runtime_error when there is no display.
    SdlWindow(Stage& stage, Size screen, const std::string& title);

    /// Paints and shows what has changed; false when nothing has.
    bool present();
    /// The system has lost the window's pixels.
    void expose() { isExposed_ = true; }
    /// The host is about to sleep; `nowMs` is its clock.
    void rest(double nowMs) { canvas_.rest(nowMs); }

    /// Between the window's coordinates, in which the system speaks, and stage points.
    Point toStage(Point position) const { return view().inverted().apply(position); }
    Rect fromStage(const Rect& box) const { return view().apply(box); }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Matrix view() const;

    Video video_;
    std::unique_ptr<SDL_Window, Releaser<SDL_DestroyWindow>> window_;
    CairoCanvas canvas_;
    Renderer renderer_;
    FrameHold hold_;
    /// What the frames held back painted.
    std::vector<SDL_Rect> held_;
    bool isExposed_ = true;
};

SDL_Rect toSdl(const Rect& box);

} // namespace lumo
