/*
 * Passes a painted page between processes as one flat file, and finds the link under a point.
 * Writing puts down raw in-memory values in a fixed order and reading takes them in the same
 * order, so both ends must agree on field order, type sizes and padding. Reading leaves the pixels
 * in the mapped file, where the surface uses them directly, and copies out the title and links.
 */
#include "backends/webview/PaintedPage.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace lumo {
namespace {

constexpr std::size_t bytesPerPixel = 4;

/// The file holds this, the pixels, the title, and then each link's box and address.
struct Header {
    Size size;
    std::uint16_t pixelWidth;
    std::uint16_t pixelHeight;
    std::uint32_t linkCount;

    std::size_t stride() const { return pixelWidth * bytesPerPixel; }
};

class Writer {
public:
    explicit Writer(std::FILE* file)
        : file_(file)
    {
    }

    void bytes(const void* data, std::size_t count) const { std::fwrite(data, 1, count, file_); }
    void value(const auto& value) const { bytes(&value, sizeof value); }
    void text(const std::string& text) const
    {
        value(text.size());
        bytes(text.data(), text.size());
    }

private:
    std::FILE* file_;
};

/// Throws std::out_of_range at the end of the bytes.
class Reader {
public:
    explicit Reader(std::span<unsigned char> bytes)
        : rest_(bytes)
    {
    }

    unsigned char* bytes(std::size_t count)
    {
        // The count may come from the file itself, and subspan is undefined past the end, so this
        // check has to come first.
        if (count > rest_.size())
            throw std::out_of_range("the page is cut short");
        return std::exchange(rest_, rest_.subspan(count)).data();
    }
    template <typename T>
    T value()
    {
        T result;
        // Values that follow a text can start at any byte, so they are copied out rather than read
        // through a cast pointer.
        std::memcpy(&result, bytes(sizeof result), sizeof result);
        return result;
    }
    std::string text()
    {
        const auto length = value<std::size_t>();
        return {reinterpret_cast<const char*>(bytes(length)), length};
    }

private:
    std::span<unsigned char> rest_;
};

} // namespace

const std::string* PaintedPage::linkAt(Point point) const
{
    // Searched from the back, because the later of two overlapping links wins.
    const auto topmost = std::find_if(
        links.rbegin(), links.rend(), [point](const PageLink& link) { return link.box.contains(point); });
    return topmost == links.rend() ? nullptr : &topmost->url;
}

bool PaintedPage::write(std::FILE* file) const
{
    cairo_surface_flush(pixels.get());
    const Size inPixels = sizeOf(pixels.get());
    const Header header{size, static_cast<std::uint16_t>(inPixels.width),
        static_cast<std::uint16_t>(inPixels.height), static_cast<std::uint32_t>(links.size())};
    const Writer out(file);
    out.value(header);
    out.bytes(cairo_image_surface_get_data(pixels.get()), header.stride() * header.pixelHeight);
    out.text(title);
    for (const PageLink& link : links) {
        out.value(link.box);
        out.text(link.url);
    }
    return std::fflush(file) == 0 && !std::ferror(file);
}

std::optional<PaintedPage> PaintedPage::read(int file)
{
    const auto length = static_cast<std::size_t>(lseek(file, 0, SEEK_END));
    // A private mapping keeps drawing on the pixels out of the file. An empty file fails here,
    // since a length of 0 cannot be mapped.
    void* memory = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE, file, 0);
    if (memory == MAP_FAILED)
        return std::nullopt;

    PaintedPage page;
    // Owned before parsing starts, so that a throw unmaps it too. PaintedPage declares it before
    // the pixels, so it outlives the surface that points into it.
    page.mapping = {memory, [length](void* start) { munmap(start, length); }};
    try {
        Reader in({static_cast<unsigned char*>(memory), length});
        const auto header = in.value<Header>();
        page.size = header.size;
        page.pixels.reset(cairo_image_surface_create_for_data(in.bytes(header.stride() * header.pixelHeight),
            CAIRO_FORMAT_RGB24, header.pixelWidth, header.pixelHeight, static_cast<int>(header.stride())));
        page.title = in.text();
        // Braces evaluate left to right: the box is taken before the address, as written.
        while (page.links.size() < header.linkCount)
            page.links.push_back({in.value<Rect>(), in.text()});
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    return page;
}

} // namespace lumo
