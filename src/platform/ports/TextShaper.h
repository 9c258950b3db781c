#pragma once

#include "platform/display/Drawable.h"

#include <optional>

namespace lumo {

enum class TextAlign { left, centre, right };

/// What a text does when it is wider than its box.
enum class TextFit {
    /// It sticks out.
    overflow,
    /// It breaks at spaces, and inside a word only when the word is wider than the box.
    wrap,
    /// It stays on one line, its breaks shown as spaces, and ends in an ellipsis.
    oneLine,
};

struct TextStyle {
    double size = 26;
    /// From baseline to baseline, as a multiple of the size.
    double lineHeight = 1.4;
    double letterSpacing = 0;
    Colour colour;
    bool bold = false;
    TextAlign align = TextAlign::left;
    TextFit fit = TextFit::overflow;
};

/// A stretch of valid UTF-8 in one look; a carriage return breaks the line.
struct TextRun {
    std::string text;
    std::optional<Colour> colour = {};
    bool bold = false;
    bool underline = false;

    bool operator==(const TextRun&) const = default;
};

/// Text set in lines. Its origin is the top-left corner of the box that its lines fill.
class TextLayout : public Drawable {
public:
    /// An empty text is one line high.
    virtual Size size() const = 0;
    /// A caret after the last letter; it has no width.
    virtual Rect endCaret() const = 0;
    /// How many letters no installed font has.
    virtual int missingGlyphs() const = 0;
};

class TextShaper {
public:
    virtual ~TextShaper() = default;

    /// `maxWidth` is the width to which the style's fit applies.
    virtual std::shared_ptr<const TextLayout> shape(
        const std::vector<TextRun>& runs, const TextStyle& style, std::optional<double> maxWidth)
        = 0;
};

} // namespace lumo
