#include "backends/cairo/SvgPicture.h"

#include "platform/ports/Library.h"

#include <librsvg/rsvg.h>

namespace lumo {
namespace {

/// Parsing takes a sixth or so of a large picture's rasterising, and its result a few times the file's size.
/// Pictures at least this large in points hand it to the canvas to keep while it draws them.
constexpr double keptFromArea = 300 * 300;

using GErrorPtr = std::unique_ptr<GError, Releaser<g_error_free>>;

} // namespace

/// A parsed SVG file. Its handle paints on any one thread at a time.
class SvgDocument {
public:
    explicit SvgDocument(const std::filesystem::path& file)
    {
        GError* error = nullptr;
        handle_.reset(rsvg_handle_new_from_file(file.c_str(), &error));
        if (!handle_) {
            const GErrorPtr reason(error);
            throw AssetError(file.string() + ": " + (reason ? reason->message : "cannot be read"));
        }
    }

    /// False, with the reason, when it cannot be drawn.
    bool paint(cairo_t* cairo, Size size, std::string& reason) const
    {
        const RsvgRectangle viewport{0, 0, size.width, size.height};
        GError* error = nullptr;
        const std::scoped_lock lock(mutex_);
        if (rsvg_handle_render_document(handle_.get(), cairo, &viewport, &error))
            return true;
        const GErrorPtr failure(error);
        reason = failure ? failure->message : "cannot be drawn";
        return false;
    }

private:
    std::unique_ptr<RsvgHandle, Releaser<g_object_unref>> handle_;
    mutable std::mutex mutex_;
};

SvgPicture::SvgPicture(std::filesystem::path file, Size size, bool holdsText)
    : file_(std::move(file))
    , name_(file_.stem().string())
    , size_(size)
    , holdsText_(holdsText)
{
}

SvgPicture::~SvgPicture() = default;

std::vector<std::uint8_t> SvgPicture::encodePng() const
{
    return lumo::encodePng(rasterise().get());
}

void SvgPicture::paint(cairo_t* cairo) const
{
    std::string reason;
    if (!document()->paint(cairo, size_, reason))
        throw AssetError(file_.string() + ": " + reason);
}

std::shared_ptr<const void> SvgPicture::keepParsed() const
{
    return size_.width * size_.height >= keptFromArea ? document() : nullptr;
}

SurfacePtr SvgPicture::rasterise() const
{
    SurfacePtr surface = createSurface(size_);
    paint(CairoPtr(cairo_create(surface.get())).get());
    cairo_surface_flush(surface.get());
    return surface;
}

std::shared_ptr<const SvgDocument> SvgPicture::document() const
{
    const std::scoped_lock lock(mutex_);
    std::shared_ptr<const SvgDocument> document = document_.lock();
    if (!document) {
        document = std::make_shared<const SvgDocument>(file_);
        document_ = document;
    }
    return document;
}

} // namespace lumo
