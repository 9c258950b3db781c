/*
 * Turns runs of styled text into layouts that Pango has set at one fixed size, and that measure
 * and paint themselves scaled to the size asked for. A request becomes a key, and a layout that
 * somebody still holds under that key is handed out again. Otherwise the runs are joined into one
 * string, their looks become attributes over its byte ranges, and the lines are set, then broken
 * anew where a word is too wide. Whatever a layout comes to depend on must go into the key as
 * well, or unlike requests would share one.
 */
#include "backends/cairo/PangoShaper.h"

#include <array>
#include <unordered_map>

#include <pango/pangocairo.h>

namespace lumo {
namespace {

template <typename T>
using ObjectPtr = std::unique_ptr<T, Releaser<g_object_unref>>;
using AttributeListPtr = std::unique_ptr<PangoAttrList, Releaser<pango_attr_list_unref>>;

/// Expired layouts are swept out of the cache whenever it has grown by this many.
constexpr std::size_t sweepInterval = 512;

/// Every text is set at this size and scaled to its own. Pango loads a font, its metrics and every glyph's
/// extents for each size anew, which cost a screen about a millisecond for each size that it is the first to
/// show; set without hinting, a text's lines and breaks scale with its size. It is larger than most, so that
/// Pango's rounding to its units is finer than at a text's own size.
constexpr double setSize = 64;
/// Sizes below this are set at it, as Pango would set them at no size at all.
constexpr double smallestSize = 1.0 / 64;

// Size 16 gives 16 / 64 = 0.25, and size 0 gives 1/4096 rather than 0, which keeps the inverse
// taken in `setLines` finite.
double scaleFromSet(const TextStyle& style)
{
    return std::max(style.size, smallestSize) / setSize;
}

Rect toPoints(const PangoRectangle& rect, double scale = 1)
{
    return {pango_units_to_double(rect.x) * scale, pango_units_to_double(rect.y) * scale,
        pango_units_to_double(rect.width) * scale, pango_units_to_double(rect.height) * scale};
}

class Lines final : public TextLayout, public CairoArt {
public:
    Lines(ObjectPtr<PangoLayout> layout, const TextStyle& style)
        : layout_(std::move(layout))
        , colour_(style.colour)
        , scale_(scaleFromSet(style))
    {
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_get_extents(layout_.get(), &ink, &logical);
        box_ = toPoints(logical, scale_);
        lineHeight_ = style.size * style.lineHeight;
        // The height counts lines at the style's own line height instead of taking Pango's logical
        // height: three lines of size 20 at 1.5 make 90 points.
        box_.height = lineHeight_ * pango_layout_get_line_count(layout_.get());
        const Rect marks = toPoints(ink, scale_);
        if (!marks.isEmpty())
            ink_ = Rect{marks.x - box_.x, marks.y - box_.y, marks.width, marks.height}.grown(1).roundedOut();
    }

    Rect inkBounds() const override { return ink_; }
    Size size() const override { return {box_.width, box_.height}; }
    int missingGlyphs() const override { return pango_layout_get_unknown_glyphs_count(layout_.get()); }

    // Only the caret's x comes from Pango, asked for at the byte after the last. Its y and height
    // are the last line's, so a box of 90 points with lines of 30 has it at y 60.
    Rect endCaret() const override
    {
        PangoRectangle caret;
        const std::string_view text = pango_layout_get_text(layout_.get());
        pango_layout_get_cursor_pos(layout_.get(), static_cast<int>(text.size()), &caret, nullptr);
        return {toPoints(caret, scale_).x - box_.x, box_.height - lineHeight_, 0, lineHeight_};
    }

    void paint(cairo_t* cairo) const override
    {
        cairo_save(cairo);
        setColour(cairo, colour_);
        // The box's corner is in points, so it is taken off before the scale is set; after it, the
        // shift would be scaled along with the glyphs.
        cairo_translate(cairo, -box_.x, -box_.y);
        cairo_scale(cairo, scale_, scale_);
        cairo_move_to(cairo, 0, 0);
        pango_cairo_show_layout(cairo, layout_.get());
        cairo_restore(cairo);
    }

private:
    ObjectPtr<PangoLayout> layout_;
    Colour colour_;
    /// From the size at which it was set to its own.
    double scale_;
    double lineHeight_;
    // Its x is not 0 when, say, a line is centred in a wider layout. `size` leaves the corner out,
    // so ink, caret and painting each subtract it.
    Rect box_;
    Rect ink_;
};

class Attributes {
public:
    void add(PangoAttribute* attribute, std::size_t from = 0, std::size_t to = PANGO_ATTR_INDEX_TO_TEXT_END)
    {
        attribute->start_index = static_cast<guint>(from);
        attribute->end_index = static_cast<guint>(to);
        pango_attr_list_insert(list_.get(), attribute);
    }

    void addLook(const TextRun& run, std::size_t from)
    {
        const std::size_t to = from + run.text.size();
        const auto channel = [](double value) { return static_cast<guint16>(value * 0xFFFF); };
        if (const auto& colour = run.colour)
            add(pango_attr_foreground_new(channel(colour->red), channel(colour->green), channel(colour->blue)),
                from, to);
        if (run.bold)
            add(pango_attr_weight_new(PANGO_WEIGHT_BOLD), from, to);
        if (run.underline)
            add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), from, to);
    }

    /// Pango would break Korean between any two syllables; readers expect breaks at spaces.
    void keepWordsWhole(std::string_view text)
    {
        // For "ab cd" this marks bytes 0 to 2 and 3 to 5, leaving the space free to break at.
        // Neighbouring separators give empty ranges, which are skipped.
        for (std::size_t from = 0; from < text.size();) {
            const std::size_t to = std::min(text.find_first_of(" \n", from), text.size());
            if (to > from)
                add(pango_attr_allow_breaks_new(false), from, to);
            from = to + 1;
        }
    }

    PangoAttrList* list() const { return list_.get(); }

private:
    AttributeListPtr list_{pango_attr_list_new()};
};

/// Pango never breaks a word that is kept whole, not even one that is wider than the box.
void breakOverlongWords(PangoLayout* layout)
{
    // The lines walked below belong to the layout and last only until it changes, so the new
    // attributes gather in a copy that is set after the loop.
    const AttributeListPtr attributes(pango_attr_list_copy(pango_layout_get_attributes(layout)));
    bool hasOverlong = false;
    for (const GSList* link = pango_layout_get_lines_readonly(layout); link; link = link->next) {
        auto* line = static_cast<PangoLayoutLine*>(link->data);
        PangoRectangle extent;
        pango_layout_line_get_extents(line, nullptr, &extent);
        if (extent.width <= pango_layout_get_width(layout))
            continue;
        PangoAttribute* breakable = pango_attr_allow_breaks_new(true);
        breakable->start_index = static_cast<guint>(line->start_index);
        breakable->end_index = static_cast<guint>(line->start_index + line->length);
        // Changing the list replaces the ban on breaks over this range, where inserting would
        // leave both in it.
        pango_attr_list_change(attributes.get(), breakable);
        hasOverlong = true;
    }
    if (hasOverlong)
        pango_layout_set_attributes(layout, attributes.get());
}

ObjectPtr<PangoLayout> setLines(PangoContext* context, const std::vector<TextRun>& runs, const TextStyle& style,
    std::optional<double> maxWidth)
{
    // Lengths in the layout are at the size at which it is set.
    const double toSet = 1 / scaleFromSet(style);
    Attributes attributes;
    attributes.add(pango_attr_size_new_absolute(pango_units_from_double(setSize)));
    attributes.add(pango_attr_line_height_new_absolute(pango_units_from_double(setSize * style.lineHeight)));
    if (style.bold)
        attributes.add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (style.letterSpacing != 0)
        attributes.add(pango_attr_letter_spacing_new(pango_units_from_double(style.letterSpacing * toSet)));
    std::string text;
    for (const TextRun& run : runs) {
        // The look is added before the text is appended, as the length so far is the run's first
        // byte.
        attributes.addLook(run, text.size());
        text += run.text;
    }
    // One byte replaces one byte, so the ranges noted above still hold.
    std::ranges::replace(text, '\r', style.fit == TextFit::oneLine ? ' ' : '\n');

    ObjectPtr<PangoLayout> layout(pango_layout_new(context));
    if (maxWidth && style.fit != TextFit::overflow) {
        // At size 16 the layout is four times as large as the text, so a width of 200 points is
        // set as 800.
        pango_layout_set_width(layout.get(), pango_units_from_double(*maxWidth * toSet));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        attributes.add(pango_attr_insert_hyphens_new(false));
        if (style.fit == TextFit::oneLine)
            pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        else
            attributes.keepWordsWhole(text);
    }
    // The order has to follow the values of `style.align`, which index it; a value past the third
    // throws.
    constexpr std::array alignments{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout.get(), alignments.at(static_cast<std::size_t>(style.align)));
    pango_layout_set_auto_dir(layout.get(), false);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout.get(), attributes.list());
    // This reads the lines as set so far, so text, width and attributes must be in place before
    // it.
    if (maxWidth && style.fit == TextFit::wrap)
        breakOverlongWords(layout.get());
    return layout;
}

std::string cacheKey(const std::vector<TextRun>& runs, const TextStyle& style, std::optional<double> maxWidth)
{
    std::string key;
    const auto note = [&key](const auto&... values) {
        (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    note(style.size, style.lineHeight, style.letterSpacing, style.colour, style.bold, style.align, style.fit,
        maxWidth.value_or(-1));
    // Each run's length goes before its text, so "ab" and "c" cannot pass for "a" and "bc". A run
    // without a colour is noted like one that names the style's.
    for (const TextRun& run : runs) {
        note(run.colour.value_or(style.colour), run.bold, run.underline, run.text.size());
        key += run.text;
    }
    return key;
}

} // namespace

struct PangoShaper::State {
    ObjectPtr<PangoContext> context{pango_font_map_create_context(pango_cairo_font_map_get_default())};
    // Weak, so the cache keeps no layout alive; an expired entry stays until a sweep, or until its
    // key is asked for again.
    std::unordered_map<std::string, std::weak_ptr<const TextLayout>> layouts;
    std::size_t sweepAt = sweepInterval;
};

PangoShaper::PangoShaper()
    : state_(std::make_unique<State>())
{
    PangoContext* context = state_->context.get();
    const std::unique_ptr<cairo_font_options_t, Releaser<cairo_font_options_destroy>> options(
        cairo_font_options_create());
    // Hinting fits glyphs and their advances to the pixels of one size, which would no longer hold
    // once the text is scaled.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string("ko"));

    const std::unique_ptr<PangoFontDescription, Releaser<pango_font_description_free>> font(
        pango_font_description_new());
    pango_font_description_set_family_static(font.get(), gameFontFamily);
    pango_font_description_set_absolute_size(font.get(), pango_units_from_double(setSize));
    pango_context_set_font_description(context, font.get());
}

PangoShaper::~PangoShaper() = default;

std::shared_ptr<const TextLayout> PangoShaper::shape(
    const std::vector<TextRun>& runs, const TextStyle& style, std::optional<double> maxWidth)
{
    auto& layouts = state_->layouts;
    if (layouts.size() >= state_->sweepAt) {
        std::erase_if(layouts, [](const auto& entry) { return entry.second.expired(); });
        // Counting from the survivors keeps many live layouts from bringing on a sweep at every
        // call: with 100 still held, the next comes at 612 entries.
        state_->sweepAt = layouts.size() + sweepInterval;
    }
    // A new key gets an empty pointer, which locks to null just as an expired one does, so both
    // are set below.
    auto& cached = layouts[cacheKey(runs, style, maxWidth)];
    std::shared_ptr<const TextLayout> layout = cached.lock();
    if (!layout)
        cached = layout
            = std::make_shared<Lines>(setLines(state_->context.get(), runs, style, maxWidth), style);
    return layout;
}

} // namespace lumo
