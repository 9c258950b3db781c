/*
 * Checks the reading of assets from files: first that the shipped pictures, clips and sounds load
 * and draw, then that files written to a temporary folder are filled in as expected or refused
 * with one short line. The cases that expect an error write the files, build an AssetIndex over
 * the folder and read through a new FileLibrary, so that no earlier result is reused. The folder
 * is filled before the index is built, and a file may be rewritten under it afterwards. Small
 * string builders make the inputs that are too long or too deep to write out.
 */
#include "backends/cairo/SvgPicture.h"
#include "backends/headless/TemporaryDirectory.h"
#include "backends/library/ClipReader.h"
#include "backends/library/PathData.h"
#include "platform/StageFixture.h"
#include "platform/display/TextField.h"

namespace lumo {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Blank means that each byte is zero, the padding of rows included; a surface without bytes counts
// as blank too.
bool isBlank(cairo_surface_t* surface)
{
    const int bytes = cairo_image_surface_get_stride(surface) * cairo_image_surface_get_height(surface);
    return std::ranges::all_of(std::span(cairo_image_surface_get_data(surface), bytes), std::logical_not{});
}

TEST(ShippedAssets, AllLoadAndRasterise)
{
    Rig rig;
    for (const auto& [name, file] : rig.assets.all(AssetKind::picture)) {
        // The cast to a reference throws if a picture is of another class, which ends the test as
        // a failure.
        const auto& picture = dynamic_cast<const SvgPicture&>(*rig.library.picture(name));
        EXPECT_FALSE(isBlank(picture.rasterise().get())) << file;
        // Text is shaped on one thread only.
        const bool setsText = readAsset(file).find("<text") != std::string::npos;
        EXPECT_EQ(picture.paintsOnAnyThread(), !setsText) << file;
    }
    for (const auto& [symbol, file] : rig.assets.all(AssetKind::clip)) {
        if (symbol == ClipReader::themeName)
            continue;
        Clip& clip = rig.stage.top().add<Clip>(rig.stage, symbol);
        clip.show();
        for (const int frame : {1, clip.totalFrames() / 2, clip.totalFrames()}) {
            // The frame is set first, because the bounds, and so the centre, depend on what it
            // shows.
            clip.gotoAndStop(frame);
            // Many clips are drawn around their origin, and would lie half off the screen.
            const Point middle = clip.localBounds().centre();
            clip.moveTo({Stage::width / 2 - middle.x, Stage::height / 2 - middle.y});
            // Asking for a pixel finishes the picture, which one paint may not.
            EXPECT_NO_THROW(rig.pixelAt({})) << file;
            for (const Node* node : rig.shownNodes()) {
                // Nodes that are not text fields give null here and count as having no missing
                // glyph.
                const auto* field = dynamic_cast<const TextField*>(node);
                EXPECT_EQ(field ? field->layout().missingGlyphs() : 0, 0) << node->path();
            }
        }
        // Taken away so that the next clip's list of shown nodes holds nothing of this one.
        clip.removeFromParent();
    }
    for (const auto& [symbol, file] : rig.assets.all(AssetKind::sound))
        EXPECT_GT(rig.audio.load(symbol)->lengthMs(), 0) << file;
}

TEST(ClipFiles, AMistakeIsReportedWithItsFileAndLine)
{
    // Each faulty element maps to a part of the complaint that it must raise. One raw string has
    // its own delimiter, because its text contains the closing bracket and quote that would end it
    // early.
    const std::map<std::string, std::string> complaints{
        {R"(<group></clip>)", "mismatch"},
        {R"(<square/>)", "<square> is no element"},
        {R"(<rect width="1"/>)", "needs the attribute height"},
        {R"(<group alpah="1"/>)", "unknown attribute alpah"},
        {R"(<group x="1" x="2"/>)", "repeats the attribute x"},
        {R"(<group x="1px"/>)", R"(x: "1px" is not a number)"},
        {R"(<group x="{1/0}"/>)", "is not a number"},
        {R"(<group x="{gap*2}"/>)", R"("gap" is not a number, nor a parameter)"},
        {R"(<group x="{1"/>)", "never closed"},
        {R"(<group frames="1e30"/>)", "not a frame number"},
        {R"(<group frames="9-3"/>)", "runs backward"},
        {R"(<group><key frame="1" ease="bouncy"/></group>)", R"(unknown word "bouncy")"},
        {R"(<group><group name="a" mask="a"/></group>)", R"(no child "a")"},
        {R"(<circle r="1"><kye frame="1"/></circle>)", "<kye> cannot stand inside a <circle>"},
        {R"(<circle r="1" fill="puce"/>)", R"(unknown colour "puce")"},
        {R"-(<circle r="1" fill="linear(90, #000000)"/>)-", "bad gradient"},
        {R"(<path d="M0 0L5"/>)", "bad path data"},
        {R"(<path d="C1 1 2 2 3 3"/>)", "bad path data"},
        {R"(<path d="M1e308 0l1e308 0"/>)", "reaches too far to count"},
        {R"(<path d="M0 0A1e308 1e308 0 1 1 1e308 0"/>)", "reaches too far to count"},
        {R"(<path d="M0 0Q1e308 0 1e308 0"/>)", "reaches too far to count"},
        {R"(<repeat for="i" to="1e18"/>)", "too far to count"},
        {R"(<picture src="Nobody"/>)", "missing picture Nobody.svg"},
        {R"(<use symbol="Nobody"/>)", "missing clip Nobody.xml"},
        {R"(<text><b>a</b></text>)", "cannot stand inside a text"},
    };
    const TemporaryDirectory folder;
    // Written empty so that the file is there when the index is built; the loop then changes its
    // content, not the set of files.
    const auto file = folder.write("clips/Bad.xml", "");
    const AssetIndex assets({folder.path()});
    const auto read = [&] { FileLibrary(assets).clip("Bad"); };
    for (const auto& [line, complaint] : complaints) {
        folder.write("clips/Bad.xml", "<clip>\n" + line + "\n</clip>");
        EXPECT_THAT(
            read, ThrowsMessage<AssetError>(AllOf(HasSubstr(file.string() + ":2: "), HasSubstr(complaint))));
    }
    folder.write("clips/Bad.xml", R"(<clip><use symbol="Bad"/></clip>)");
    EXPECT_THAT(read, ThrowsMessage<AssetError>(HasSubstr("uses itself")));
}

/// `count` copies of `text`.
std::string times(int count, std::string_view text)
{
    std::string copies;
    for (int i = 0; i < count; ++i)
        copies += text;
    return copies;
}

/// `depth` groups, each inside the one before, around `inside`.
std::string nested(int depth, std::string_view inside = "")
{
    // With a depth of 2 this gives two opening tags, the inside and two closing tags.
    return times(depth, "<group>") + std::string(inside) + times(depth, "</group>");
}

TEST(ClipFiles, AMalformedClipEndsInOneLineNamingItsFileAndAtOnce)
{
    struct Case {
        const char* what;
        /// The clip Bad, and the other clips that it uses, by name.
        std::map<std::string, std::string> clips;
        std::string complaint;
        // The clip to be blamed, which is not Bad when the fault arises in one that it uses.
        std::string file = "Bad";
    };
    // Each used clip hands on its parameter twice over, so that the last would fill in four million letters.
    std::map<std::string, std::string> doubling{{"Bad", R"(<clip><use symbol="D1" with-a="word"/></clip>)"}};
    // D1 receives 4 letters and each level doubles them, so level n receives 2^(n+1). D15 gets
    // 65536, just at the bound, and is the first to pass on more; hence it is the one named in the
    // case below.
    for (int level = 1; level <= 20; ++level) {
        doubling["D" + std::to_string(level)]
            = R"(<clip with-a=""><use symbol="D)" + std::to_string(level + 1) + R"(" with-a="{a}{a}"/></clip>)";
    }
    doubling["D21"] = R"(<clip with-a=""><text>{a}</text></clip>)";
    // How some of these pass their bounds: 20,000 placeholders of 4 letters make 80,000
    // characters; two spans of 40,000 pass 65536 only together; 120 and 120 groups are too deep
    // only across the two clips; 300 copies of 60,000 letters make 18,000,000; and five repeats of
    // 20 make 20^5 = 3,200,000 keys. The Korean name has its brace at letter 3, though at byte 7.
    const Case cases[] = {
        {"groups 3,000 deep", {{"Bad", "<clip>" + nested(3000) + "</clip>"}}, "nested more than 200 deep"},
        {"spans 3,000 deep",
            {{"Bad", "<clip><text>" + times(3000, "<span>") + times(3000, "</span>") + "</text></clip>"}},
            "nested more than 200 deep"},
        {"repeats 3,000 deep",
            {{"Bad", "<clip>" + times(3000, R"(<repeat for="i">)") + times(3000, "</repeat>") + "</clip>"}},
            "nested more than 200 deep"},
        {"clips that use clips, 240 deep",
            {{"Bad", "<clip>" + nested(120, R"(<use symbol="Deep"/>)") + "</clip>"},
                {"Deep", "<clip>" + nested(120) + "</clip>"}},
            "nested more than 200 deep", "Deep"},
        {"an attribute of 20,000 placeholders",
            {{"Bad", R"(<clip with-a="word"><group name=")" + times(20000, "{a}") + R"("/></clip>)"}},
            "fills in to more than 65536 characters"},
        {"a text of 20,000 placeholders",
            {{"Bad", R"(<clip with-a="word"><text>)" + times(20000, "{a}") + "</text></clip>"}},
            "fills in to more than 65536 characters"},
        {"an attribute of 70,000 letters",
            {{"Bad", R"(<clip><group name=")" + times(70000, "p") + R"("/></clip>)"}},
            "name: fills in to more than 65536 characters"},
        {"a text of 70,000 letters after its placeholder",
            {{"Bad", R"(<clip with-a="word"><text>{a})" + times(70000, "p") + "</text></clip>"}},
            "text: fills in to more than 65536 characters"},
        {"a text of two spans of 40,000 letters",
            {{"Bad",
                "<clip><text><span>" + times(40000, "p") + "</span><br/><span>" + times(40000, "p")
                    + "</span></text></clip>"}},
            "<text> text: fills in to more than 65536 characters"},
        {"an element named with 20,000 letters", {{"Bad", "<clip><" + times(20000, "p") + "/></clip>"}},
            "is no element of a clip"},
        {"a parameter named with 20,000 letters", {{"Bad", "<clip with-" + times(20000, "p") + R"(="{"/>)"}},
            "at character 1: a { is never closed"},
        // The place is told in letters, however many bytes each takes.
        {"a sum that is not one, after Korean letters", {{"Bad", R"(<clip><group name="별빛{oops}"/></clip>)"}},
            "name, at character 3: "},
        {"20,000 nested braces",
            {{"Bad", R"(<clip><group name=")" + times(20000, "{") + times(20000, "}") + R"("/></clip>)"}},
            R"(name, at character 1: "{{{{{{{{{{)"},
        {"a stop list of 20,000 ranges",
            {{"Bad", R"(<clip frames="100000" stop=")" + times(20000, "1- ") + R"("/>)"}},
            "stop: lists more than 1000 ranges of frames"},
        {"a parameter that doubles in each clip", doubling, "fills in to more than 65536 characters", "D15"},
        {"a long parameter filled in by a repeat",
            {{"Bad",
                R"(<clip with-a=")" + times(60000, "p")
                    + R"("><repeat for="i" to="300"><group name="{a}"/></repeat></clip>)"}},
            "fills the clip in past 16777216 characters"},
        {"two repeats of 100,000",
            {{"Bad", R"(<clip><repeat for="i" to="100000"><repeat for="j" to="100000"/></repeat></clip>)"}},
            "takes the clip past 262144 elements"},
        {"five repeats of 20 around a key",
            {{"Bad",
                "<clip><group>" + times(5, R"(<repeat for="i" to="20">)") + R"(<key frame="1"/>)"
                    + times(5, "</repeat>") + "</group></clip>"}},
            "takes the clip past 262144 elements"},
    };
    // However long the input, it is quoted in part.
    const auto isShort = testing::ResultOf([](std::string_view line) { return line.size() < 300; }, true);
    for (const Case& bad : cases) {
        const TemporaryDirectory folder;
        for (const auto& [name, content] : bad.clips)
            folder.write("clips/" + name + ".xml", content);
        const AssetIndex assets({folder.path()});
        const std::string file = (folder.path() / "clips" / (bad.file + ".xml")).string();
        EXPECT_THAT([&] { FileLibrary(assets).clip("Bad"); },
            ThrowsMessage<AssetError>(AllOf(HasSubstr(file + ":1: "), HasSubstr(bad.complaint), isShort)))
            << bad.what;
    }
}

TEST(ClipFiles, ReadAsDeepAndAsLargeAsTheyMayBe)
{
    const TemporaryDirectory folder;
    // Within the bounds, however those are reached, nothing runs out of stack or takes long.
    folder.write("clips/Deep.xml",
        R"(<clip with-a=")" + times(30000, "p") + R"(">)" + nested(95, R"(<use symbol="Deeper" with-i="{a}"/>)")
            + "</clip>");
    // Close to three bounds at once: 95 groups and 100 spans stay under 200 levels, two copies of
    // 30,000 letters under 65536 characters, and 250 * 1000 = 250,000 repeats under 262144
    // elements.
    folder.write("clips/Deeper.xml",
        R"(<clip with-i=""><text>)" + times(100, "<span>") + "{i}{i}" + times(100, "</span>")
            + R"(</text><repeat for="i" to="250"><repeat for="j" to="1000"/></repeat></clip>)");
    // Each range runs from frame 1 to the end, so a thousand of them name 100 million stops, of
    // which 100,000 are distinct.
    folder.write("clips/Long.xml", R"(<clip frames="100000" stop=")" + times(1000, "1- ") + R"("/>)");
    const AssetIndex assets({folder.path()});
    EXPECT_NO_THROW(FileLibrary(assets).clip("Deep"));
    // Each frame stops once, however many ranges name it.
    EXPECT_EQ(std::get<ClipContent>(FileLibrary(assets).clip("Long").content).stops.size(), 100000U);
}

TEST(PictureFiles, OneNestedTooDeepToDrawIsRefusedWhenTheAssetsAreChecked)
{
    const auto nestedPicture = [](int depth) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)" + times(depth, "<g>")
            + R"(<rect width="5" height="5" fill="red"/>)" + times(depth, "</g>") + "</svg>";
    };
    const TemporaryDirectory folder;
    const auto deep = folder.write("pictures/Deep.svg", nestedPicture(100000));
    const AssetIndex assets({folder.path()});
    EXPECT_THAT([&] { FileLibrary(assets).preload(); },
        ThrowsMessage<AssetError>(
            HasSubstr(deep.string() + ":1: <g> holds what is nested more than 200 deep")));

    // 199 groups lie just within the limit; the new library reads the rewritten file, and the
    // picture must draw something.
    folder.write("pictures/Deep.svg", nestedPicture(199));
    FileLibrary library(assets);
    EXPECT_NO_THROW(library.preload());
    EXPECT_FALSE(isBlank(dynamic_cast<const SvgPicture&>(*library.picture("Deep")).rasterise().get()));
}

TEST(ClipFiles, ParametersAndRepeatsAreFilledIn)
{
    const TemporaryDirectory folder;
    folder.write(
        "clips/Tag.xml", R"(<clip with-word="기본" with-end="!"><text name="t">{word}{end}</text></clip>)");
    // Both ends of the range are included, which gives tag2 and tag3. Sums are worked from left to
    // right with no precedence: for i = 3, 3 - 1 is 2, times 56 is 112, plus -2 is 110.
    folder.write("clips/Row.xml", R"(<clip><repeat for="i" from="2" to="3">
        <use name="tag{i}" symbol="Tag" x="{i-1*56+-2}" with-word="&lt;b>{i}"/></repeat></clip>)");
    Rig rig({.assets = {folder.path()}});
    const Clip row(rig.stage, "Row");
    EXPECT_EQ(row.childCount(), 2);
    EXPECT_EQ(row.child("tag3").x(), 110);
    // The word is the one handed over, with i filled in; the end is the default that Tag declares.
    EXPECT_EQ(row.textField("tag3/t").text(), "<b>3!");
}

TEST(ClipFiles, PathDataGivesTheOutlineThatItDescribes)
{
    // In the first path the pair after the move is a line to (30, 10); then come (30, 40) and
    // (-10, 40), z returns to (10, 10) and the last line ends at (10, -5), which gives x from -10
    // to 30 and y from -5 to 40. The last path peaks a third of the way along, at 3 * 4/9 * 1/3 *
    // 900 = 400, so the box follows the curve and not its control point at 900.
    const std::map<std::string, Rect> boxes{
        {"m10,10 20,0 v30h-40z l0-15", {-10, -5, 40, 45}},
        {"M0 0A10 10 0 0 1 20 0", {0, -10, 20, 10}},
        {"M0 0A1 1 0 0 0 20 0", {0, 0, 20, 10}},
        {"M10 0A10 10 0 1 1 0 10", {0, 0, 20, 20}},
        {"M0 0C0 40 40 40 40 0S80 -40 80 0", {0, -30, 80, 60}},
        {"M0 0Q20 40 40 0S80 0 80 0", {0, 0, 80, 20}},
        {"M0 0C0 900 600 0 600 0", {0, 0, 600, 400}},
    };
    for (const auto& [data, expected] : boxes) {
        const Rect box = parsePathData(data).bounds();
        // Each box, grown by 0.1, must hold the other, so their edges agree to within 0.1 on each
        // side.
        EXPECT_TRUE(box.grown(0.1).contains(expected) && expected.grown(0.1).contains(box)) << data;
    }
}

TEST(StoryFiles, ReadWithCarriageReturnsWhateverTheEditorWrote)
{
    const TemporaryDirectory folder;
    // A byte order mark, one CR LF and two bare LFs: the mark is dropped, a line break of either
    // kind becomes one CR, and the last break of the file is left out.
    folder.write("story/ST1/st.txt", "\xEF\xBB\xBF하나\r\n둘\n\n");
    Rig rig({.assets = {folder.path()}});
    EXPECT_EQ(rig.library.text("ST1", "st"), "하나\r둘\r");
    EXPECT_THAT(
        [&] { rig.library.text("ST1", "nothing"); }, ThrowsMessage<AssetError>(HasSubstr("ST1/nothing.txt")));
}

} // namespace
} // namespace lumo
