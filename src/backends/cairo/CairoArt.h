#pragma once

#include "platform/display/Drawable.h"

#include <cairo.h>

namespace lumo {

/// Frees a C library's object through the function that the library gives for it.
template <auto release>
struct Releaser {
    template <typename T>
    void operator()(T* object) const
    {
        release(object);
    }
};

using SurfacePtr = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;
using CairoPtr = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, Releaser<cairo_pattern_destroy>>;

/// What a picture or a text layout must also be for a CairoCanvas to draw it.
class CairoArt {
public:
    virtual ~CairoArt() = default;

    /// Paints it in its own points.
    virtual void paint(cairo_t* cairo) const = 0;
    /// True when painting it touches nothing that another thread may be using, as text shaping is.
    virtual bool paintsOnAnyThread() const { return false; }
    /// What it has parsed in order to be painted, for the caller to keep so that painting it at another size
    /// reads nothing again; null when that is not worth its memory.
    virtual std::shared_ptr<const void> keepParsed() const { return nullptr; }
};

/// A transparent surface; the size is in whole pixels.
SurfacePtr createSurface(Size pixels);
Size sizeOf(cairo_surface_t* surface);
/// A surface of its own over the pixels of another, which must outlive it. Cairo promises nothing about one
/// surface used by two threads at once, so a thread that reads pixels while another may be reading them uses a
/// surface of its own.
SurfacePtr aliasOf(cairo_surface_t* surface);
std::vector<std::uint8_t> encodePng(cairo_surface_t* surface);

Colour shaded(const Colour& colour, const ColourTransform& tint, double alpha);
void transform(cairo_t* cairo, const Matrix& matrix);
void setColour(cairo_t* cairo, const Colour& colour);
void addPath(cairo_t* cairo, const Path& path);
void paintFigure(cairo_t* cairo, const Figure& figure, const ColourTransform& tint, double alpha);
/// Stretches the box `from` of a surface over the box `to` of the current user space.
void paintStretched(cairo_t* cairo, cairo_surface_t* source, const Rect& from, const Rect& to, double alpha);

} // namespace lumo
