/*
 * Opens the window, paints the stage into a Cairo canvas and copies painted boxes to the window's
 * own surface. present() drives this: it matches the canvas to the surface, lets the renderer
 * paint, and either shows the boxes or holds them back for a later call. view() maps stage points
 * to window coordinates and depends on the canvas size that the last present() set.
 */
#include "backends/sdl/SdlWindow.h"

#include "backends/cairo/SvgPicture.h"
#include "platform/Stage.h"

namespace lumo {
namespace {

/// Of the desktop's free area; the rest leaves room for the title bar.
constexpr double desktopShare = 0.88;
constexpr Size smallLaptop{1280, 720};
constexpr int smallestSide = 200;

using SdlSurfacePtr = std::unique_ptr<SDL_Surface, Releaser<SDL_FreeSurface>>;

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

Size sizeFrom(int width, int height)
{
    return {static_cast<double>(width), static_cast<double>(height)};
}

/// The screen's shape, as large as suits the desktop.
SDL_Window* openWindow(Size screen, const std::string& title)
{
    SDL_Rect desktop{};
    const Size room
        = SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? sizeFrom(desktop.w, desktop.h) : smallLaptop;
    // The tighter side decides. A 320 by 480 screen with 1920 by 1040 free gives 0.88 * min(6,
    // 2.17), about 1.91, so the window opens at 610 by 915.
    const double scale = desktopShare * std::min(room.width / screen.width, room.height / screen.height);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(screen.width * scale), static_cast<int>(screen.height * scale),
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        fail("cannot open a window");
    SDL_SetWindowMinimumSize(window, smallestSide, smallestSide);
    return window;
}

/// Shares the pixels of a Cairo surface.
SdlSurfacePtr borrow(cairo_surface_t* surface, SDL_PixelFormatEnum format)
{
    // Cairo may still have drawing pending; the flush puts it in the memory that SDL reads next.
    // The SDL surface does not own that memory, so the Cairo surface must outlive it.
    cairo_surface_flush(surface);
    return SdlSurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(surface),
        cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
        SDL_BITSPERPIXEL(format), cairo_image_surface_get_stride(surface), format));
}

void setIcon(SDL_Window* window, const Picture& icon)
{
    const SurfacePtr pixels = dynamic_cast<const SvgPicture&>(icon).rasterise();
    SDL_SetWindowIcon(window, borrow(pixels.get(), SDL_PIXELFORMAT_ARGB8888).get());
}

} // namespace

SDL_Rect toSdl(const Rect& box)
{
    const Rect whole = box.roundedOut();
    return {static_cast<int>(whole.x), static_cast<int>(whole.y), static_cast<int>(whole.width),
        static_cast<int>(whole.height)};
}

// As the first member, video_ is built before openWindow() runs, and quits SDL only after the
// window is destroyed.
SdlWindow::Video::Video()
{
#ifdef __linux__
    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A captured mouse would never leave the window.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");
    // X11 takes our pixels as they are; going through OpenGL costs far more memory and time.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11"))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

SdlWindow::SdlWindow(Stage& stage, Size screen, const std::string& title)
    : window_(openWindow(screen, title))
    , canvas_({1, 1}, PictureWait::briefly)
    , renderer_(stage, screen)
{
    setIcon(window_.get(), *stage.library().picture("AppIcon"));
}

bool SdlWindow::present()
{
    // Asked for on each call, because a resize makes the earlier surface invalid.
    SDL_Surface* target = SDL_GetWindowSurface(window_.get());
    if (!target)
        fail("cannot draw in the window");
    if (const Size size = sizeFrom(target->w, target->h); size != canvas_.size()) {
        canvas_.resize(size);
        hold_.restart();
    }

    const std::vector<Rect> painted = renderer_.paint(canvas_);
    if (painted.empty() && held_.empty())
        return false;
    // The canvas has the held boxes painted already but the window has not shown them, so they
    // join the new ones.
    std::vector<SDL_Rect> boxes = std::exchange(held_, {});
    for (const Rect& region : painted)
        boxes.push_back(toSdl(region));
    if (!painted.empty() && !hold_.shows(canvas_.shortfalls())) {
        held_ = std::move(boxes);
        return false;
    }
    if (std::exchange(isExposed_, false))
        boxes = {{0, 0, target->w, target->h}};
    if (boxes.empty())
        return false;

    const SdlSurfacePtr source = borrow(canvas_.surface(), SDL_PIXELFORMAT_RGB888);
    // Each box is a copy, as SDL_BlitSurface writes the clipped area back into its target
    // rectangle.
    for (SDL_Rect box : boxes)
        SDL_BlitSurface(source.get(), &box, target, &box);
    SDL_UpdateWindowSurfaceRects(window_.get(), boxes.data(), static_cast<int>(boxes.size()));
    return true;
}

Matrix SdlWindow::view() const
{
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    // On a dense display the window counts fewer units than pixels: 640 units over 1280 pixels
    // give 0.5, so canvas pixel 300 lies at 150. Before the first present() the canvas is 1 by 1
    // and the ratio has no meaning.
    const double unitsPerPixel = width / canvas_.size().width;
    return Matrix{.a = unitsPerPixel, .d = unitsPerPixel} * renderer_.view(canvas_.size());
}

} // namespace lumo
