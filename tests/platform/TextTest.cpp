/*
 * Checks text from its bytes to its place on the stage: counting, repair, markup, layout and
 * typing. The Unicode and Markup cases call plain functions, while Text and Typing run on the
 * empty stage of StageFixture. Text::field adds a new TextField for each call, so the expectations
 * compare separate fields and not one field edited in turn. Typing shows a fixture clip, taps its
 * entry to give it the focus and then sends all input through the stage's keyboard.
 */
#include "platform/StageFixture.h"
#include "platform/core/Unicode.h"
#include "platform/display/Markup.h"
#include "platform/display/TextField.h"

namespace lumo {
namespace {

using testing::ElementsAre;

TEST(Unicode, CountsSixteenBitUnitsAndNeverGivesHalfACharacter)
{
    // The letter and the syllable take one UTF-16 unit each and the emoji takes two, so 1 + 1 + 2
    // = 4.
    EXPECT_EQ(length16("a한😀"), 4u);
    // A limit of 3 falls between the two halves of the emoji, so the cut drops back to 2 units. A
    // limit of 4 takes it whole.
    EXPECT_EQ(left16("a한😀b", 3), "a한");
    EXPECT_EQ(left16("a한😀b", 4), "a한😀");
    EXPECT_EQ(percentEncode("a 한&~"), "a%20%ED%95%9C%26~");

    // Each byte that cannot be part of a character becomes a mark of its own, so a broken sequence
    // of three bytes gives three marks. A good byte right after a broken sequence, like the z
    // here, is kept. The last entry is the highest valid character and passes unchanged.
    const std::map<std::string, std::string> mended{
        {"\xED\x95", "��"}, // cut short
        {"\xED\x95z", "��z"},
        {"\xC0\xAF", "��"}, // overlong
        {"\xED\xA0\x80", "���"}, // a surrogate
        {"\xF4\x90\x80\x80", "����"}, // beyond the last character
        {"\xF4\x8F\xBF\xBF", "\U0010FFFF"},
    };
    for (const auto& [bytes, expected] : mended)
        EXPECT_EQ(validUtf8(bytes), expected);
}

TEST(Markup, TagsNestAndAnythingElseStandsForItself)
{
    const Colour red = Colour::rgb(0xFF0000);
    // A closing tag brings back the state outside it: after the inner font and b end, "c" is red
    // again and still bold, because the outer pair is open.
    EXPECT_THAT(parseMarkup(R"(<font color="#FF0000"><b>a<font color="#0000FF"><b>b</b></font>c</b></font>d)"),
        ElementsAre(TextRun{"a", red, true}, TextRun{"b", Colour::rgb(0x0000FF), true}, TextRun{"c", red, true},
            TextRun{"d"}));
    // Closing tags without an opening one vanish, while an unknown tag, a lone ampersand and an
    // unfinished tag stay as text. Entities are decoded once, so `&amp;lt;` ends as `&lt;` and not
    // as `<`.
    EXPECT_THAT(parseMarkup(R"(</b></font><i>&amp;lt;<br/>&<font color="#FF)"),
        ElementsAre(TextRun{"<i>&lt;\r&<font color=\"#FF"}));
}

class Text : public StageFixture {
protected:
    // Must match the style in field(): size 20 times a line height of 1.5.
    static constexpr double lineHeight = 30;

    TextField& field(std::string_view text, TextFit fit = TextFit::overflow, std::optional<double> width = {},
        TextAlign align = TextAlign::left)
    {
        TextContent content;
        content.style = {.size = 20, .lineHeight = 1.5, .colour = {}, .align = align, .fit = fit};
        content.width = width;
        auto& made = stage.top().add<TextField>(stage, content);
        made.setText(text);
        return made;
    }
};

TEST_F(Text, PlainTextIsNeitherMarkupNorEverInvalid)
{
    EXPECT_EQ(field("<b>&amp;<br/>").text(), "<b>&amp;<br/>");
    // The length is given because the text holds a zero byte, which would end a plain C string.
    // Both kinds of line end become a single \r, the zero byte is dropped and the bad byte is
    // replaced.
    EXPECT_EQ(field(std::string_view("a\r\nb\nc\0\xFF", 8)).text(), "a\rb\rc�");
}

TEST_F(Text, GrowsByWholeLinesAndItsLettersStayInThem)
{
    // An empty text still takes one line, and a trailing \r opens another, so "가\r" is 2 × 30 = 60
    // high.
    const std::map<std::string, int> lines{
        {"", 1}, {"가", 1}, {"가\r나", 2}, {"가\r", 2}, {"가\r\r\r\r나", 5}, {"😀\r♥\rก\rgj", 4}};
    for (const auto& [text, count] : lines) {
        const TextField& grown = field(text);
        EXPECT_EQ(grown.height(), count * lineHeight) << text;
        EXPECT_LE(grown.layout().inkBounds().bottom(), grown.height() + 1) << text;
    }
    const auto lastLetter = [&](const char* text) { return field(text).layout().inkBounds().bottom(); };
    // Four breaks must lower the last letter by exactly 4 × 30 = 120, so no rounding may pile up
    // from line to line.
    EXPECT_EQ(lastLetter("가\r\r\r\r나"), lastLetter("나") + 4 * lineHeight);
}

TEST_F(Text, WrapsKoreanAtSpacesAndInsideAWordOnlyWhenItMust)
{
    // Widths are measured on unwrapped fields, so the test does not depend on the measures of a
    // certain font.
    const double threeLetters = field("가나다").width();
    const double room = field("가나다 가나").width() + 1;
    const auto wrapped
        = [&](std::string_view text) { return field(text, TextFit::wrap, room).layout().size(); };
    // The room holds five letters and a space, so the second word moves down whole. The first line
    // is then as wide as three letters, without the space at its end.
    EXPECT_EQ(wrapped("가나다 가나다"), (Size{threeLetters, 2 * lineHeight}));
    // Five letters fit on a line. In the last entry the word of ten takes 2 lines, the three short
    // words one each, and the six letters after the \r take 2 more: 2 + 3 + 2 = 7.
    const std::map<std::string, int> overlong{{"가나다가나다가나다", 2}, {"mmmmmmmm", 2},
        {"가나다가나다가나다가 가나다 가나다 가나다\r가나다가나다", 7}};
    for (const auto& [text, lines] : overlong) {
        EXPECT_EQ(wrapped(text).height, lines * lineHeight) << text;
        EXPECT_LE(wrapped(text).width, room) << text;
    }
}

TEST_F(Text, KeepsItsLinesAndBreaksInProportionAtEverySize)
{
    // Letter spacing and box width grow with the size, so the whole layout should be a scaled copy
    // of the one at size 20. The returned pointer leads into a field that stays on the stage,
    // which lets `base` be compared with later layouts.
    const auto shaped = [&](double size, TextFit fit) -> const TextLayout* {
        TextContent content;
        content.style = {.size = size, .lineHeight = 1.5, .letterSpacing = size / 10, .colour = {}, .fit = fit};
        content.width = size * 9;
        auto& made = stage.top().add<TextField>(stage, content);
        made.setText("가나다 가나 mmm 가나다가나다가나다 가");
        return &made.layout();
    };
    for (const TextFit fit : {TextFit::wrap, TextFit::oneLine}) {
        const auto base = shaped(20, fit);
        for (const double size : {7.0, 26.0, 64.0, 150.0}) {
            const auto other = shaped(size, fit);
            const double scale = size / 20;
            EXPECT_NEAR(other->size().width, base->size().width * scale, 0.01 * scale) << size;
            EXPECT_NEAR(other->size().height, base->size().height * scale, 1e-9) << size;
            EXPECT_NEAR(other->endCaret().x, base->endCaret().x * scale, 0.01 * scale) << size;
            // The ink reaches a point beyond the letters, rounded out to whole points.
            EXPECT_NEAR(other->inkBounds().bottom() - 1, (base->inkBounds().bottom() - 1) * scale, 1 + scale)
                << size;
        }
    }
}

TEST_F(Text, OneLineEndsInsideItsBox)
{
    // A line break does not start a second line with this fit, and the text is cut near the end of
    // the box: between 100 and 120 points wide.
    const Size size = field("가나다\r가나다 가나다 가나다", TextFit::oneLine, 120).layout().size();
    EXPECT_EQ(size.height, lineHeight);
    EXPECT_NEAR(size.width, 110, 10);
}

TEST_F(Text, IsAlignedInItsBoxWhateverItsFit)
{
    for (const TextFit fit : {TextFit::overflow, TextFit::wrap, TextFit::oneLine}) {
        // `share` is the fraction of the width at which text and box must meet: for a box of 300,
        // the middles at 150 or the right edges at 300.
        for (const auto& [align, share] : {std::pair{TextAlign::centre, 0.5}, {TextAlign::right, 1.0}}) {
            const TextField& aligned = field("가나다", fit, 300, align);
            const Rect lines = aligned.textBounds();
            EXPECT_NEAR(lines.x + lines.width * share, 300 * share, 0.01);
            // The layout's ink is measured from the left edge of the text, not of the box, so its
            // centre is half the text's width for each alignment.
            EXPECT_NEAR(aligned.layout().inkBounds().centre().x, lines.width / 2, 2);
        }
    }
}

class Typing : public StageFixture {
protected:
    Typing()
    {
        show("Targets");
        tap("entry");
    }

    Keyboard& keyboard = stage.keyboard();
};

TEST_F(Typing, ComposesHangulAndKeepsTheLastSyllableWhenTheFocusLeaves)
{
    // Each compose() replaces the unfinished syllable before it, and type() settles it. The
    // unfinished "ㄴ" already counts as text, and the first backspace takes it away.
    keyboard.compose("ㅎ");
    keyboard.compose("하");
    keyboard.type("하");
    keyboard.compose("ㄴ");
    EXPECT_EQ(text("entry"), "하ㄴ");
    keyboard.backspace();
    // The tab is not taken in, and one backspace removes the whole emoji, which leaves "하<".
    keyboard.type("<\t😀");
    keyboard.backspace();
    keyboard.compose("늘");
    // The tap moves the focus away while "늘" is unfinished. The syllable stays, and the keys after
    // it no longer reach the field.
    tap("knob");
    keyboard.type("!");
    keyboard.backspace();
    EXPECT_EQ(text("entry"), "하<늘");
}

TEST_F(Typing, EndsWithItsField)
{
    // Removing the clip takes the focused field with it. The keyboard must then let go of the
    // field, and no timer may be left pending.
    node("Targets").removeFromParent();
    keyboard.type("가");
    frames(Stage::nominalFrameRate);
    EXPECT_EQ(keyboard.focused(), nullptr);
    EXPECT_EQ(stage.timers().nextDue(), std::nullopt) << "the caret still wakes the app";
}

} // namespace
} // namespace lumo
