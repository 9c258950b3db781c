#include "backends/cairo/SvgPicture.h"

#include "platform/ports/Library.h"

#include <librsvg/rsvg.h>

namespace lumo {

SvgPicture::SvgPicture(std::filesystem::path file, Size size)
    : file_(std::move(file))
    , name_(file_.stem().string())
    , size_(size)
{
}

std::vector<std::uint8_t> SvgPicture::encodePng() const
{
    return lumo::encodePng(rasterise().get());
}

void SvgPicture::paint(cairo_t* cairo) const
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, Releaser<g_object_unref>> svg(
        rsvg_handle_new_from_file(file_.c_str(), &error));
    const RsvgRectangle viewport{0, 0, size_.width, size_.height};
    if (svg && rsvg_handle_render_document(svg.get(), cairo, &viewport, &error))
        return;
    const std::unique_ptr<GError, Releaser<g_error_free>> reason(error);
    throw AssetError(file_.string() + ": " + (reason ? reason->message : "cannot be drawn"));
}

SurfacePtr SvgPicture::rasterise() const
{
    SurfacePtr surface = createSurface(size_);
    paint(CairoPtr(cairo_create(surface.get())).get());
    cairo_surface_flush(surface.get());
    return surface;
}

} // namespace lumo
