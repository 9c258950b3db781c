#include "backends/cairo/NineSlices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace lumo {
namespace {

/// Where a side of `length` is cut so that its ends keep their lengths, or shrink alike when they cannot.
std::array<double, 4> cuts(double length, double head, double tail)
{
    const double squeeze = head + tail > length ? length / (head + tail) : 1;
    return {0, std::round(head * squeeze), length - std::round(tail * squeeze), length};
}

/// The rows of an image surface's pixels, premultiplied, to be read and written directly.
class PixelRows {
public:
    explicit PixelRows(cairo_surface_t* surface)
        : width(cairo_image_surface_get_width(surface))
        , height(cairo_image_surface_get_height(surface))
        , data_(cairo_image_surface_get_data(surface))
        , stride_(cairo_image_surface_get_stride(surface))
    {
    }

    std::uint32_t* operator[](int y) const { return reinterpret_cast<std::uint32_t*>(data_ + y * stride_); }

    const int width;
    const int height;

private:
    unsigned char* data_;
    int stride_;
};

struct Box {
    int x;
    int y;
    int width;
    int height;

    explicit Box(const Rect& box)
        : x(static_cast<int>(box.x))
        , y(static_cast<int>(box.y))
        , width(static_cast<int>(box.width))
        , height(static_cast<int>(box.height))
    {
    }
};

/// Fills a cell without blending where stretching it would give the same pixels, and says whether it did.
///
/// A blend of equal pixels is that pixel exactly, and a stretched box draws on its pixels and, where it is
/// stretched, one beyond them on either side, within the source, whose edge is repeated outwards. A cell that
/// keeps its length one way is read along its own rows or columns only. So a cell whose rows are each of one
/// colour, and which keeps its height, is filled row by row; one whose rows are all alike, and which keeps its
/// width, is copied row by row; and one of one colour throughout is filled.
bool fillUnblended(const PixelRows& source, const PixelRows& target, const Box& from, const Box& to)
{
    if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0)
        return false;
    const bool isWidened = to.width != from.width;
    const bool isHeightened = to.height != from.height;
    if (!isWidened && !isHeightened)
        return false;
    const int left = isWidened ? std::max(0, from.x - 1) : from.x;
    const int right = isWidened ? std::min(source.width, from.x + from.width + 1) : from.x + from.width;
    const int top = isHeightened ? std::max(0, from.y - 1) : from.y;
    const int bottom = isHeightened ? std::min(source.height, from.y + from.height + 1) : from.y + from.height;
    const auto isOneColour = [&](int y) {
        const std::uint32_t* row = source[y];
        return std::all_of(
            row + left, row + right, [first = row[left]](std::uint32_t pixel) { return pixel == first; });
    };
    const auto isLikeTheFirst
        = [&](int y) { return std::equal(source[y] + left, source[y] + right, source[top] + left); };

    if (!isHeightened) {
        for (int y = top; y < bottom; ++y) {
            if (!isOneColour(y))
                return false;
        }
        for (int i = 0; i < to.height; ++i)
            std::fill_n(target[to.y + i] + to.x, to.width, source[from.y + i][from.x]);
        return true;
    }
    for (int y = top; y < bottom; ++y) {
        if (!isLikeTheFirst(y))
            return false;
    }
    if (!isWidened) {
        for (int i = 0; i < to.height; ++i)
            std::memcpy(target[to.y + i] + to.x, source[top] + from.x, sizeof(std::uint32_t) * to.width);
        return true;
    }
    if (!isOneColour(top))
        return false;
    for (int i = 0; i < to.height; ++i)
        std::fill_n(target[to.y + i] + to.x, to.width, source[top][left]);
    return true;
}

} // namespace

std::array<SliceCell, 9> sliceCells(const SlicedPicture& sliced, Size source, Size size)
{
    const Size natural = sliced.picture->size();
    const Rect& grid = sliced.grid;
    const auto columns = [&](double pixels, double points) {
        return cuts(pixels, grid.x * pixels / points, (natural.width - grid.right()) * pixels / points);
    };
    const auto rows = [&](double pixels, double points) {
        return cuts(pixels, grid.y * pixels / points, (natural.height - grid.bottom()) * pixels / points);
    };
    const auto fromX = columns(source.width, natural.width);
    const auto fromY = rows(source.height, natural.height);
    const auto toX = columns(size.width, sliced.size.width);
    const auto toY = rows(size.height, sliced.size.height);
    std::array<SliceCell, 9> cells;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Rect{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            };
            cells[row * 3 + column] = {cell(fromX, fromY), cell(toX, toY)};
        }
    }
    return cells;
}

SurfacePtr paintSlices(const SlicedPicture& sliced, cairo_surface_t* source, Size size)
{
    SurfacePtr surface = createSurface(size);
    const CairoPtr cairo(cairo_create(surface.get()));
    const auto cells = sliceCells(sliced, sizeOf(source), size);
    // The cells lie side by side on whole pixels of a clear surface, so each is copied rather than blended over
    // it; unless the ends of a side that is too short for them overlap by a pixel where they are rounded.
    const Rect& middle = cells[4].to;
    const bool isSideBySide = middle.width >= 0 && middle.height >= 0;
    if (isSideBySide)
        cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_surface_flush(source);
    const PixelRows from(source);
    const PixelRows to(surface.get());
    for (const auto& cell : cells) {
        cairo_surface_flush(surface.get());
        if (isSideBySide && fillUnblended(from, to, Box(cell.from), Box(cell.to))) {
            cairo_surface_mark_dirty_rectangle(surface.get(), static_cast<int>(cell.to.x),
                static_cast<int>(cell.to.y), static_cast<int>(cell.to.width), static_cast<int>(cell.to.height));
        } else {
            paintStretched(cairo.get(), source, cell.from, cell.to, 1);
        }
    }
    cairo_surface_flush(surface.get());
    return surface;
}

} // namespace lumo
