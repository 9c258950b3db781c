#pragma once

#include "platform/display/Node.h"

#include <string_view>

namespace lumo {

/// Text in a box whose top-left corner is the origin. A side without a set length grows to fit the text.
class TextField : public Node {
public:
    TextField(Stage& stage, const TextContent& content);

    /// The plain text, line breaks as carriage returns, with any syllable that is still being composed.
    std::string text() const;
    /// Shows the text as it is: it is never read as markup.
    void setText(std::string_view text);
    /// The same text in the form of Markup.h.
    const std::string& formattedText() const { return markup_; }
    void setFormattedText(std::string_view markup);

    /// Sets the box; the text is not scaled.
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setFit(TextFit fit);
    const TextLayout& layout() const { return *shaped(); }
    /// Where the lines stand in the field's own space; this can exceed the box.
    Rect textBounds() const;

    bool isEditable() const { return editable_; }
    /// Editing happens at the end of the text. Control characters are not taken.
    void type(std::string_view typed);
    /// Shows the input method's unfinished syllable, which the next call or `type` replaces.
    void compose(std::string_view unfinished);
    void commitComposition() { type(std::string(composition_)); }
    void backspace();
    void setCaretShown(bool shown) { change(caretShown_, shown); }

    Rect localBounds() const override;
    std::vector<Piece> pieces() const override;

private:
    const std::shared_ptr<const TextLayout>& shaped() const;
    void reshape();

    TextStyle style_;
    std::optional<double> boxWidth_;
    std::optional<double> boxHeight_;
    double padding_;
    bool editable_;
    std::string markup_;
    std::vector<TextRun> runs_;
    std::string composition_;
    std::shared_ptr<const Figure> caret_;
    bool caretShown_ = false;
    mutable std::shared_ptr<const TextLayout> layout_;
};

} // namespace lumo
