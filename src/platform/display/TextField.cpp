/*
 * Keeps a text as markup, parsed runs and an unfinished composition, and lays it out only when a
 * size or a drawing asks for it. Changes to the text, width or fit go through reshape(), which
 * drops the cached layout; shaped() then builds the next one. Typing and deleting take the plain
 * text, alter its end and set it again as escaped markup, so an edit flattens any formatting.
 */
#include "platform/display/TextField.h"

#include "platform/Stage.h"
#include "platform/core/Unicode.h"
#include "platform/display/Markup.h"

namespace lumo {
namespace {

constexpr double caretWidth = 3;
/// In 16-bit units; it keeps a held key or a paste from growing a field without end.
constexpr std::size_t longestTypedText = 24;

/// Valid UTF-8 whose line breaks are single carriage returns.
std::string tidied(std::string_view text)
{
    std::string result;
    char previous = 0;
    for (const char byte : validUtf8(text)) {
        // A pair of return and line feed gives one break, as does a line feed alone: "a\r\nb" and
        // "a\nb" both become "a\rb".
        if (byte != '\0' && (byte != '\n' || previous != '\r'))
            result += byte == '\n' ? '\r' : byte;
        previous = byte;
    }
    return result;
}

std::string printable(std::string_view text)
{
    std::string result = validUtf8(text);
    // The byte must be unsigned: as negative chars, the bytes of accented or Asian letters would
    // count as control characters and be erased.
    std::erase_if(result, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    return result;
}

} // namespace

TextField::TextField(Stage& stage, const TextContent& content)
    : Node(stage, "text")
    , style_(content.style)
    , boxWidth_(content.width)
    , boxHeight_(content.height)
    , padding_(content.padding)
    , editable_(content.editable)
{
    setFormattedText(content.markup);
    if (editable_) {
        const double height = style_.size * 1.15;
        // The caret is centred on y = 0 because pieces() places it at the middle of the layout's
        // end caret.
        caret_ = std::make_shared<Figure>(Path::rectangle({1, -height / 2, caretWidth, height}), style_.colour);
    }
}

std::string TextField::text() const
{
    std::string plain;
    for (const TextRun& run : runs_)
        plain += run.text;
    return plain + composition_;
}

void TextField::setText(std::string_view text)
{
    setFormattedText(escapeMarkup(tidied(text)));
}

void TextField::setFormattedText(std::string_view markup)
{
    // A pending composition has to get past this check even when the markup is the same, or it
    // would stay on show.
    if (markup == markup_ && composition_.empty())
        return;
    markup_ = tidied(markup);
    runs_ = parseMarkup(markup_);
    composition_.clear();
    reshape();
}

void TextField::setWidth(double width)
{
    boxWidth_ = width;
    reshape();
}

void TextField::setHeight(double height)
{
    // The height takes no part in shaping, so the layout can stay.
    change(boxHeight_, std::optional(height));
}

void TextField::setFit(TextFit fit)
{
    style_.fit = fit;
    reshape();
}

Rect TextField::textBounds() const
{
    const Size box{localBounds().width, localBounds().height};
    const Size lines = layout().size();
    const double share = style_.align == TextAlign::left ? 0 : style_.align == TextAlign::centre ? 0.5 : 1;
    return {(box.width - lines.width) * share, (box.height - lines.height) / 2, lines.width, lines.height};
}

void TextField::type(std::string_view typed)
{
    // The composition goes first, or text() would count it in addition to the typed letters. Input
    // that would pass the limit is refused whole, not cut, but the composition is gone by then.
    compose("");
    if (const std::string longer = text() + printable(typed); length16(longer) <= longestTypedText)
        setText(longer);
}

void TextField::compose(std::string_view unfinished)
{
    composition_ = left16(printable(unfinished), longestTypedText);
    reshape();
}

void TextField::backspace()
{
    // An unfinished composition is dropped as a whole, and the settled text stays untouched.
    if (!composition_.empty())
        compose("");
    else if (const std::string whole = text(); !whole.empty())
        setText(left16(whole, length16(whole) - 1));
}

Rect TextField::localBounds() const
{
    return {0, 0, boxWidth_ ? *boxWidth_ : layout().size().width,
        boxHeight_ ? *boxHeight_ : layout().size().height + 2 * padding_};
}

std::vector<Piece> TextField::pieces() const
{
    const Rect lines = textBounds();
    std::vector<Piece> pieces{{shaped(), {lines.x, lines.y}}};
    if (caretShown_ && caret_) {
        const Point end = layout().endCaret().centre();
        pieces.push_back({caret_, {lines.x + end.x, lines.y + end.y}});
    }
    return pieces;
}

const std::shared_ptr<const TextLayout>& TextField::shaped() const
{
    if (!layout_) {
        std::vector<TextRun> runs = runs_;
        if (!composition_.empty())
            runs.push_back({.text = composition_, .underline = true});
        layout_ = stage().textShaper().shape(runs, style_, boxWidth_);
    }
    return layout_;
}

void TextField::reshape()
{
    layout_.reset();
    invalidate();
}

} // namespace lumo
