/*
 * Answers litehtml's callbacks while a page is laid out and drawn. Text is measured and drawn
 * through the same shaping, references are resolved to full addresses and fetched through the
 * shared resources, and boxes go to the painting functions. Layout needs no Cairo target, but
 * setTarget must be called before any drawing callback. set_clip and del_clip are a save and
 * restore pair and must nest.
 */
#include "backends/litehtml/PageHost.h"

#include "backends/curl/ResolveUrl.h"
#include "backends/litehtml/BoxPainting.h"
#include "platform/core/Unicode.h"

#include <cmath>
#include <span>

namespace lumo {
namespace {

constexpr int defaultFontSize = 22;
constexpr int largestFontSize = 600;
constexpr int lightestBold = 600;
constexpr int dotsPerInch = 96;
/// The proportions of the game's font, in multiples of its size.
constexpr double ascent = 1.14;
constexpr double xHeight = 0.54;

// litehtml takes whole pixels; this rounds to the nearest, with halves away from zero.
int whole(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

PageHost::PageHost(std::string url, Size viewport, PageResources& resources)
    : base_(std::move(url))
    , viewport_(0, 0, whole(viewport.width), whole(viewport.height))
    , resources_(resources)
{
}

std::optional<std::string> PageHost::resolve(const char* reference, const char* base) const
{
    if (!reference || !*reference)
        return std::nullopt;
    // A style sheet's own address wins over the page's, as references in a sheet are relative to
    // that sheet.
    return resolveUrl(base && *base ? base : base_, reference);
}

// The face and the italic style are ignored: every font is the game's, differing in size, weight
// and underline.
litehtml::uint_ptr PageHost::create_font(const char*, int size, int weight, litehtml::font_style,
    unsigned decoration, litehtml::font_metrics* metrics)
{
    TextStyle style;
    style.size = std::clamp(size, 1, largestFontSize);
    style.bold = weight >= lightestBold;
    const Font& font
        = fonts_.emplace_back(Font{style, (decoration & litehtml::font_decoration_underline) != 0});
    metrics->height = whole(style.size * style.lineHeight);
    metrics->ascent = whole(style.size * ascent);
    // The descent is the remainder rather than a rounded value of its own, so that ascent and
    // descent add up to the height exactly. At size 22 the ascent is 25.08, rounded to 25.
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = whole(style.size * xHeight);
    // An underline must run on beneath the spaces between words, so these have to be drawn too.
    metrics->draw_spaces = font.isUnderlined;
    // The size after the append is the new font's place counted from 1, which leaves 0 free to
    // mean no font.
    return fonts_.size();
}

std::shared_ptr<const TextLayout> PageHost::shape(
    const char* text, litehtml::uint_ptr font, const Colour& colour)
{
    // A copy, so the colour of one text does not stick to the font. An unknown handle makes at()
    // throw.
    auto [style, isUnderlined] = fonts_.at(font - 1);
    style.colour = colour;
    return shaper_.shape({{.text = validUtf8(text), .underline = isUnderlined}}, style, std::nullopt);
}

int PageHost::text_width(const char* text, litehtml::uint_ptr font)
{
    // The colour does not matter for the width. Measuring must use the same shaping as draw_text,
    // or words would overlap or leave gaps.
    return whole(shape(text, font, {})->size().width);
}

void PageHost::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font,
    litehtml::web_color colour, const litehtml::position& box)
{
    cairo_save(cairo_);
    cairo_translate(cairo_, box.x, box.y);
    dynamic_cast<const CairoArt&>(*shape(text, font, toColour(colour))).paint(cairo_);
    // cairo_restore does not bring back the path, so a leftover one would join the next clip or
    // fill.
    cairo_new_path(cairo_);
    cairo_restore(cairo_);
}

void PageHost::transform_text(std::string& text, litehtml::text_transform transform)
{
    const bool isFirstOnly = transform == litehtml::text_transform_capitalize;
    // Capitalising touches the first byte alone, and none in an empty text, since the condition
    // counts as 1 or 0.
    for (char& letter : std::span(text).first(isFirstOnly ? !text.empty() : text.size())) {
        // The character functions are undefined for negative values, which bytes of multi-byte
        // UTF-8 letters are where char is signed.
        const auto code = static_cast<unsigned char>(letter);
        letter = static_cast<char>(
            transform == litehtml::text_transform_lowercase ? std::tolower(code) : std::toupper(code));
    }
}

int PageHost::pt_to_px(int points) const
{
    constexpr double pointsPerInch = 72;
    // 12 points are 12 / 72 * 96 = 16 pixels.
    return whole(points / pointsPerInch * dotsPerInch);
}

int PageHost::get_default_font_size() const
{
    return defaultFontSize;
}

void PageHost::set_base_url(const char* url)
{
    // A relative address is resolved against the old base; a null or empty one leaves the base
    // alone.
    base_ = resolve(url).value_or(base_);
}

void PageHost::import_css(std::string& text, const std::string& reference, std::string& base)
{
    const std::optional<std::string> url = resolve(reference.c_str(), base.c_str());
    // This waits for the sheet. If it does not arrive, text and base stay untouched.
    if (const std::optional<HttpResponse> sheet = url ? resources_.take(*url) : std::nullopt) {
        text = validUtf8(sheet->body);
        // The address that answered becomes the base for references inside the sheet.
        base = sheet->url;
    }
}

void PageHost::load_image(const char* reference, const char* base, bool)
{
    // Only starts the download, so that pictures load side by side; the wait comes when one is
    // first needed.
    if (const std::optional<std::string> url = resolve(reference, base))
        resources_.request(*url);
}

const WebPicture* PageHost::picture(const char* reference, const char* base)
{
    const std::optional<std::string> url = resolve(reference, base);
    return url ? resources_.picture(*url) : nullptr;
}

void PageHost::get_image_size(const char* reference, const char* base, litehtml::size& size)
{
    const WebPicture* found = picture(reference, base);
    // A picture that could not be had takes no room in the layout.
    size.width = found ? whole(found->size().width) : 0;
    size.height = found ? whole(found->size().height) : 0;
}

void PageHost::draw_background(litehtml::uint_ptr, const litehtml::background_paint& background)
{
    paintBackground(cairo_, background, picture(background.image.c_str(), background.baseurl.c_str()));
}

void PageHost::draw_borders(
    litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box, bool)
{
    paintBorders(cairo_, borders, toRect(box));
}

void PageHost::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker)
{
    // A marker without an image resolves to no address, so it gets the drawn bullet, as does one
    // whose image failed to load.
    if (const WebPicture* bullet = picture(marker.image.c_str(), marker.baseurl))
        bullet->paint(cairo_, toRect(marker.pos));
    else
        paintBullet(cairo_, marker);
}

void PageHost::set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool)
{
    // Left open on purpose: del_clip restores this state.
    cairo_save(cairo_);
    clipToBox(cairo_, toRect(box), radii);
}

void PageHost::get_media_features(litehtml::media_features& media) const
{
    constexpr int bitsPerChannel = 8;
    media = {};
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = viewport_.width;
    media.height = media.device_height = viewport_.height;
    media.color = bitsPerChannel;
    media.resolution = dotsPerInch;
}

void PageHost::get_language(std::string& language, std::string& culture) const
{
    language = "ko";
    culture = "KR";
}

} // namespace lumo
