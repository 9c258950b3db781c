/*
 * Turns the raw bytes of a picture into an object that paints itself with cairo. The first bytes
 * decide the path: PNG, JPEG and GIF go through a gdk-pixbuf loader into a Photo, which copies the
 * pixels to a cairo surface of its own, and everything else is tried as SVG and kept as a Drawing,
 * which librsvg renders anew at each paint. Both paths hold to the same size limits, and what
 * fails them or cannot be read gives null.
 */
#include "backends/litehtml/WebPicture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <librsvg/rsvg.h>

namespace lumo {
namespace {

template <typename T>
using GlibPtr = std::unique_ptr<T, Releaser<g_object_unref>>;

constexpr double mostPixels = 4096 * 2048;
constexpr double longestSide = 16384;
/// What browsers give a drawing that names no size.
constexpr Size defaultSize{300, 150};

bool isAcceptable(Size size)
{
    // A picture of 16384 by 512 has exactly the largest area and passes, while 16384 by 513 does
    // not. The product is taken in doubles, so large sides cannot overflow it.
    return std::min(size.width, size.height) >= 1 && std::max(size.width, size.height) <= longestSide
        && size.width * size.height <= mostPixels;
}

const guint8* dataOf(std::string_view bytes)
{
    return reinterpret_cast<const guint8*>(bytes.data());
}

class Photo final : public WebPicture {
public:
    // The pixbuf is only read during construction. size_ is declared before surface_, so it is
    // ready when the surface is made from it.
    explicit Photo(const GdkPixbuf* pixbuf)
        : size_{static_cast<double>(gdk_pixbuf_get_width(pixbuf)),
            static_cast<double>(gdk_pixbuf_get_height(pixbuf))}
        , surface_(createSurface(size_))
    {
        auto* target = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get()));
        const int channels = gdk_pixbuf_get_n_channels(pixbuf);
        // cairo gives no data for a surface that could not be made; the copy is then skipped.
        for (int y = 0; target && y < size_.height; ++y) {
            // Rows of the pixbuf may end in padding, so each start is reckoned from the rowstride.
            // target simply runs on, which relies on surface rows that follow each other without a
            // gap.
            const guint8* pixel
                = gdk_pixbuf_read_pixels(pixbuf) + std::ptrdiff_t{y} * gdk_pixbuf_get_rowstride(pixbuf);
            for (int x = 0; x < size_.width; ++x, pixel += channels) {
                const std::uint32_t alpha = channels == 4 ? pixel[3] : 0xFF;
                // cairo wants colours already multiplied by their alpha: a channel of 200 at alpha
                // 128 becomes 200 * 128 / 255 = 100.
                const auto premultiplied = [&](int channel) { return pixel[channel] * alpha / 0xFF; };
                *target++ = alpha << 24 | premultiplied(0) << 16 | premultiplied(1) << 8 | premultiplied(2);
            }
        }
        // cairo has to be told that the pixels were changed without its drawing calls.
        cairo_surface_mark_dirty(surface_.get());
    }

    Size size() const override { return size_; }
    void paint(cairo_t* cairo, const Rect& box) const override
    {
        paintStretched(cairo, surface_.get(), {0, 0, size_.width, size_.height}, box, 1);
    }

private:
    Size size_;
    SurfacePtr surface_;
};

class Drawing final : public WebPicture {
public:
    explicit Drawing(GlibPtr<RsvgHandle> svg)
        : svg_(std::move(svg))
    {
        // This fails when the size cannot be given in pixels, as with percentages.
        if (!rsvg_handle_get_intrinsic_size_in_pixels(svg_.get(), &size_.width, &size_.height))
            size_ = defaultSize;
    }

    Size size() const override { return size_; }
    void paint(cairo_t* cairo, const Rect& box) const override
    {
        // The box is the viewport, so the drawing is scaled as vectors and stays sharp at any
        // size.
        const RsvgRectangle viewport{box.x, box.y, box.width, box.height};
        rsvg_handle_render_document(svg_.get(), cairo, &viewport, nullptr);
    }

private:
    GlibPtr<RsvgHandle> svg_;
    Size size_;
};

std::unique_ptr<WebPicture> decodePhoto(std::string_view bytes, const char* type)
{
    // Naming the type keeps gdk-pixbuf from choosing a decoder by itself. Without a decoder for it
    // there is no loader.
    const GlibPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type(type, nullptr));
    if (!loader)
        return nullptr;
    // A size of zero makes the loader give up before it asks for the memory.
    const auto vetSize = +[](GdkPixbufLoader* self, int width, int height, void*) {
        if (!isAcceptable({static_cast<double>(width), static_cast<double>(height)}))
            gdk_pixbuf_loader_set_size(self, 0, 0);
    };
    // The signal comes during the write, as soon as the header has been read, so it must be
    // connected before.
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(vetSize), nullptr);
    const bool isRead = gdk_pixbuf_loader_write(loader.get(), dataOf(bytes), bytes.size(), nullptr);
    // A loader has to be closed before it is released, even after a failed write. Closing also
    // reports errors that show only at the end of the data.
    const bool isWhole = gdk_pixbuf_loader_close(loader.get(), nullptr);
    // The pixbuf belongs to the loader, so Photo must copy it before this function returns.
    const GdkPixbuf* pixbuf = isRead && isWhole ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    return pixbuf ? std::make_unique<Photo>(pixbuf) : nullptr;
}

std::unique_ptr<WebPicture> decodeDrawing(std::string_view bytes)
{
    // Read without an address of its own, a drawing cannot refer to any file.
    GlibPtr<RsvgHandle> svg(
        bytes.empty() ? nullptr : rsvg_handle_new_from_data(dataOf(bytes), bytes.size(), nullptr));
    if (!svg)
        return nullptr;
    auto drawing = std::make_unique<Drawing>(std::move(svg));
    // An SVG tells its size only once it is parsed, so the check comes last here.
    return isAcceptable(drawing->size()) ? std::move(drawing) : nullptr;
}

} // namespace

std::unique_ptr<WebPicture> WebPicture::decode(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG"))
        return decodePhoto(bytes, "png");
    if (bytes.starts_with("\xFF\xD8"))
        return decodePhoto(bytes, "jpeg");
    if (bytes.starts_with("GIF8"))
        return decodePhoto(bytes, "gif");
    // Empty input matches no signature above and ends up here, where it gives null.
    return decodeDrawing(bytes);
}

} // namespace lumo
