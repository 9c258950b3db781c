/*
 * Turns XML clips into trees of Element, drawing in the clips, pictures, shapes and texts they
 * use. The public `read` resets the totals that bound one expansion; the private one binds a
 * clip's arguments and reads its timeline. From there readChildren, readChild and readContent
 * recurse through the tags, and a "use" element enters the private `read` again for another clip,
 * with reading_ as the stack that catches cycles. The children of a nested clip, group or text are
 * walked twice: once for content, once by readKeys for animation.
 */
#include "backends/library/ClipReader.h"

#include "backends/library/PathData.h"
#include "platform/display/Markup.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

namespace lumo {
namespace {

// Also stands for the open end of a range such as "16-".
constexpr int lastPossibleFrame = 100000;
// Holds in both directions, which keeps the rounding in parseCount well within a long.
constexpr int largestCount = 100000;
/// How many ranges one list of frames may hold: far more than any clip needs.
constexpr std::size_t mostRanges = 1000;

int parseFrame(std::string_view text)
{
    const double frame = parseNumber(text);
    if (frame < 1 || frame > lastPossibleFrame || frame != std::floor(frame))
        throw std::invalid_argument(inQuotes(text) + " is not a frame number");
    return static_cast<int>(frame);
}

long parseCount(std::string_view text)
{
    const double count = parseNumber(text);
    if (std::abs(count) > largestCount)
        throw std::invalid_argument(inQuotes(text) + " is too far to count");
    // Fractions are rounded, halves away from zero: 2.5 counts as 3.
    return std::lround(count);
}

/// "3", "16-90", "16-" or several of them.
std::vector<FrameRange> parseRanges(const std::string& text)
{
    // The number of pieces is checked before any of them is parsed.
    const std::vector<std::string> pieces = splitAtAny(text, " ");
    if (pieces.size() > mostRanges)
        throw std::invalid_argument("lists more than " + std::to_string(mostRanges) + " ranges of frames");
    std::vector<FrameRange> ranges;
    for (const std::string& range : pieces) {
        const std::size_t dash = range.find('-');
        // "16-90" gives 16 and 90, "16-" gives 16 and the last possible frame, and "3" gives 3
        // twice. Without a dash, substr takes the whole text.
        const int first = parseFrame(range.substr(0, dash));
        const int last = dash == std::string::npos ? first
            : range.ends_with('-')                 ? lastPossibleFrame
                                                   : parseFrame(range.substr(dash + 1));
        if (last < first)
            throw std::invalid_argument(inQuotes(range) + " runs backward");
        ranges.push_back({first, last});
    }
    return ranges;
}

std::map<Property, double> readProperties(XmlElement& source)
{
    using enum Property;
    // The order matters: "scale" sets both axes first, and the single axes then override it. A
    // scale of 2 with a scale-x of 3 gives 3 across and 2 down.
    constexpr std::array<std::pair<const char*, Property>, 8> names{{{"x", x}, {"y", y}, {"scale", scaleX},
        {"scale", scaleY}, {"scale-x", scaleX}, {"scale-y", scaleY}, {"rotation", rotation}, {"alpha", alpha}}};
    std::map<Property, double> properties;
    for (const auto& [name, property] : names) {
        // A property that is not given stays out of the map, so callers can tell it from one set
        // to 0.
        if (const auto value = source.number(name))
            properties[property] = *value;
    }
    return properties;
}

/// The frames, up to `frames`, that lie in any of the ranges, each once and in order.
std::vector<int> framesIn(std::vector<FrameRange> ranges, int frames)
{
    // Sorting by first frame lets one pass drop overlaps: "5-8 3-6" with 7 frames gives 3 to 6
    // from the first range and only 7 from the second.
    std::ranges::sort(ranges, {}, &FrameRange::first);
    std::vector<int> inRanges;
    int next = 1;
    for (const FrameRange range : ranges) {
        for (int frame = std::max(range.first, next); frame <= std::min(range.last, frames); ++frame)
            inRanges.push_back(frame);
        // The maximum matters when a range lies inside an earlier one: after "1-9", "3-4" must not
        // move `next` back to 5.
        next = std::max(next, range.last + 1);
    }
    return inRanges;
}

/// Calls `visit` on each child element, going through the children of a <repeat> once for each value. Counts in
/// `expanded` each element that it goes through and each pass of a repeat, which may have no children.
void forEachChild(
    const XmlElement& parent, std::size_t& expanded, const std::function<void(XmlElement&)>& visit)
{
    // The counter is the caller's and is shared by nested calls, so the limit holds for their sum
    // and not for each level.
    const auto count = [&expanded](const XmlElement& at) {
        if (++expanded > ClipReader::mostExpandedElements)
            at.fail("takes the clip past " + std::to_string(ClipReader::mostExpandedElements) + " elements");
    };
    for (XmlElement& child : parent.children()) {
        count(child);
        if (child.tag() != "repeat") {
            visit(child);
            continue;
        }
        const std::string variable = child.required("for");
        // Both ends default to 1: a repeat with only "to" set to 3 runs for 1, 2 and 3. If the end
        // lies before the start there is no pass.
        const auto whole = [&child](const char* name) { return child.read(name, parseCount).value_or(1); };
        // A copy, so the variable does not leak to the repeat's siblings; nested repeats receive
        // it and can use the outer value.
        Parameters parameters = child.parameters();
        for (long value = whole("from"), last = whole("to"); value <= last; ++value) {
            count(child);
            parameters[variable] = std::to_string(value);
            forEachChild(child.with(parameters), expanded, visit);
        }
        // Comes after the variable and both ends have been read.
        child.rejectUnread();
    }
}

// Adds an element's keys to its tracks, one track for each property. The element's content must be
// set already, as text keys are stored in it. This walk counts toward the expansion limit like the
// walk for content.
void readKeys(const XmlElement& source, Element& element, std::size_t& expanded)
{
    static const std::map<std::string, Ease> eases{{"linear", Ease::linear}, {"in", Ease::in},
        {"out", Ease::out}, {"in-out", Ease::inOut}, {"out-quint", Ease::outQuint}, {"out-back", Ease::outBack},
        {"hold", Ease::hold}};

    const std::string_view tag = source.tag();
    // The children of these four are read as content by readChildren or readMarkup, so here they
    // are skipped; inside other elements anything but a key is an error.
    const bool holdsOnlyKeys = tag != "clip" && tag != "group" && tag != "slot" && tag != "text";
    forEachChild(source, expanded, [&](XmlElement& key) {
        if (key.tag() != "key") {
            if (holdsOnlyKeys)
                key.fail("cannot stand inside a <" + excerpt(tag) + ">");
            return;
        }
        const int frame = key.read("frame", parseFrame).value_or(1);
        const Ease ease = key.choice("ease", eases).value_or(Ease::linear);
        // One key can feed several tracks: x and scale together add a key to x, scaleX and scaleY.
        for (const auto& [property, value] : readProperties(key))
            element.tracks[property].push_back({frame, value, ease});
        // Only a text reads this attribute; on a key of anything else it stays unread when
        // rejectUnread runs. Of two text keys on one frame, the later one wins.
        if (auto* field = std::get_if<TextContent>(&element.content); field && key.text("text"))
            field->textKeys[frame] = key.required("text");
        key.rejectUnread();
    });
    // Keys may be written in any order. The stable sort leaves those on the same frame as they
    // stand in the file.
    for (auto& [property, keys] : element.tracks)
        std::ranges::stable_sort(keys, {}, &Key::frame);
}

void readInputAndVisibility(XmlElement& source, Element& element)
{
    static const std::map<std::string, Input> inputs{
        {"normal", Input::normal}, {"as-one", Input::asOne}, {"none", Input::none}};
    // Without the attribute, the element's present value stays.
    element.input = source.choice("input", inputs).value_or(element.input);
    element.visible = source.flag("visible").value_or(element.visible);
}

template <typename Content>
Element elementOf(std::string symbol, Content content)
{
    Element element;
    element.symbol = std::move(symbol);
    element.content = std::move(content);
    return element;
}

std::string fontTag(const Colour& colour)
{
    std::array<char, 32> tag{};
    // Scales a channel from 0 to 1 up to a byte, so 1, 0.5 and 0 give FF, 80 and 00.
    const auto byte = [](double channel) { return static_cast<unsigned char>(std::lround(channel * 255)); };
    std::snprintf(tag.data(), tag.size(), "<font color=\"#%02X%02X%02X\">", byte(colour.red),
        byte(colour.green), byte(colour.blue));
    return tag.data();
}

/// Drops each line break of the file, with the indentation after it.
std::string unfolded(std::string_view text)
{
    std::string result;
    for (std::size_t at; (at = text.find('\n')) != std::string_view::npos;) {
        result.append(text.substr(0, at));
        // Nothing replaces the break: "One", a break and an indented "two" join as "Onetwo",
        // unless a space stands before the break. When only blanks follow, the search gives npos
        // and the minimum limits the cut to what is left.
        text.remove_prefix(std::min(text.find_first_not_of("\n ", at), text.size()));
    }
    return result.append(text);
}

} // namespace

// The theme is a clip asset too, so construction throws when its file is missing.
ClipReader::ClipReader(const AssetIndex& assets, Library& pictures)
    : assets_(assets)
    , pictures_(pictures)
    , theme_(XmlFile(assets.file(AssetKind::clip, themeName)))
{
}

Element ClipReader::read(const std::string& symbol, const Parameters& arguments)
{
    // Reset only here, and not in the overload below, so that the limits span all clips that one
    // call draws in.
    expanded_ = 0;
    filled_ = 0;
    return read(symbol, arguments, 0);
}

Element ClipReader::read(const std::string& symbol, const Parameters& arguments, int depth)
{
    // Each file is parsed on first use and taken from files_ afterwards, however often a clip is
    // used.
    const XmlFile& file = files_.try_emplace(symbol, assets_.file(AssetKind::clip, symbol)).first->second;
    Parameters parameters;
    XmlElement root(file, file.root(), parameters, depth, &filled_);
    if (root.tag() != "clip")
        root.fail("is not a <clip>");
    // The root's own attributes declare the parameters with their defaults. An argument may only
    // replace one of these: `second` is true when the name was new, so an undeclared name fails.
    parameters = root.arguments();
    for (const auto& [name, value] : arguments) {
        if (parameters.insert_or_assign(name, value).second)
            root.fail("has no parameter " + excerpt(name));
    }
    // reading_ holds the clips now open, from the outermost in. Finding the symbol there means
    // that it uses itself, directly or through others, and would recurse without end.
    if (std::ranges::find(reading_, symbol) != reading_.end())
        root.fail("uses itself");

    reading_.push_back(symbol);
    try {
        Element element = elementOf(symbol, readTimeline(root));
        readInputAndVisibility(root, element);
        root.rejectUnread();
        reading_.pop_back();
        return element;
    } catch (...) {
        // The name must come off on failure too, or a later read of this clip would seem to use
        // itself.
        reading_.pop_back();
        throw;
    }
}

ClipContent ClipReader::readTimeline(XmlElement& source)
{
    ClipContent content;
    // On a clip inside another, `frames` says when it exists, so its own number of frames is `length`.
    const bool isRoot = source.node().parent().type() == pugi::node_document;
    content.frames = source.read(isRoot ? "frames" : "length", parseFrame).value_or(1);
    // Needs the number of frames first, as stops beyond it are dropped: "8-" in a clip of 10
    // frames stops at 8, 9 and 10.
    content.stops
        = framesIn(source.read("stop", parseRanges).value_or(std::vector<FrameRange>{}), content.frames);
    readChildren(source, content.children);
    return content;
}

void ClipReader::readChildren(const XmlElement& source, std::vector<Element>& children)
{
    forEachChild(source, expanded_, [&](XmlElement& child) {
        // Keys make no child; readKeys takes them from the same source.
        if (child.tag() != "key")
            children.push_back(readChild(child));
    });
    // Masks are checked when all children are known, so a mask may stand after the child that it
    // covers. The map's views point into the children's names, so the vector must not change while
    // it is in use.
    std::map<std::string_view, int> named;
    for (const Element& child : children)
        ++named[child.name];
    for (const Element& child : children) {
        // A child cannot be its own mask, but a sibling of the same name can.
        if (!child.mask.empty() && named[child.mask] <= (child.name == child.mask ? 1 : 0))
            source.fail("has no child " + inQuotes(child.mask) + " to serve as a mask");
    }
}

Element ClipReader::readChild(XmlElement& source)
{
    // Content comes first because it makes the element that the steps below fill in, and readKeys
    // looks at its kind.
    Element element = readContent(source);
    element.name = source.text("name").value_or("");
    element.properties = readProperties(source);
    element.frames = source.read("frames", parseRanges).value_or(element.frames);
    element.mask = source.text("mask").value_or("");
    readInputAndVisibility(source, element);
    readKeys(source, element, expanded_);
    // Must stay last, after each step above has read its attributes.
    source.rejectUnread();
    return element;
}

Element ClipReader::readContent(XmlElement& source)
{
    const std::string tag(source.tag());
    if (tag == "use")
        return readUse(source);
    if (tag == "clip")
        return elementOf(tag, readTimeline(source));
    if (tag == "text")
        return elementOf(tag, readText(source));
    if (tag == "group" || tag == "slot") {
        // A group or slot has no timeline of its own: 0 frames, where a clip has at least 1.
        ClipContent group{.frames = 0, .stops = {}, .children = {}};
        readChildren(source, group.children);
        return elementOf(tag, std::move(group));
    }
    if (tag == "picture") {
        const std::string name = source.required("src");
        PicturePtr picture = pictures_.findPicture(name);
        if (!picture)
            source.fail("missing picture " + excerpt(name) + ".svg");
        // A picture's element takes the picture's name as its symbol, where shapes, texts and
        // groups take their tag.
        return elementOf(name, PictureContent{std::move(picture)});
    }
    return elementOf(tag, readShape(source));
}

Element ClipReader::readUse(XmlElement& source)
{
    const std::string symbol = source.required("symbol");
    // Checked here so that the failure is reported at the element that names the clip.
    if (!assets_.all(AssetKind::clip).contains(symbol))
        source.fail("missing clip " + excerpt(symbol) + ".xml");
    // Passing the depth on lets nesting count through from clip to clip instead of starting at 0
    // in each.
    return read(symbol, source.arguments(), source.depth());
}

ShapeContent ClipReader::readShape(XmlElement& source) const
{
    const auto length = [&source](const char* name) {
        // Makes a missing length an error, where value_or alone would turn it into 0.
        source.required(name);
        return source.number(name).value_or(0);
    };
    Path path;
    if (source.tag() == "rect") {
        path = Path::rectangle({0, 0, length("width"), length("height")}, source.number("radius").value_or(0));
    } else if (source.tag() == "circle" || source.tag() == "ellipse") {
        const Size radii
            = source.tag() == "circle" ? Size{length("r"), length("r")} : Size{length("rx"), length("ry")};
        // The box is centred on the origin: a circle of radius 5 spans -5 to 5 both ways.
        // Rectangles start at the origin instead.
        path = Path::ellipse({-radii.width, -radii.height, 2 * radii.width, 2 * radii.height});
    } else if (source.tag() == "path") {
        source.required("d");
        path = source.read("d", parsePathData).value_or(path);
    } else {
        // Tags that readContent does not recognise end up here as well.
        source.fail("is no element of a clip");
    }
    const auto paint = [&](const char* name) {
        // An attribute that is left out gives a default Paint.
        return source.read(name, [this](const auto& text) { return theme_.paint(text); }).value_or(Paint{});
    };
    return {std::make_shared<Figure>(
        std::move(path), paint("fill"), paint("stroke"), source.number("stroke-width").value_or(1))};
}

TextContent ClipReader::readText(XmlElement& source) const
{
    TextContent content;
    content.style = theme_.textStyle(source);
    // Summed over all nested spans, since a limit on each piece would not bound a text made of
    // many.
    std::size_t letters = 0;
    content.markup = readMarkup(source, letters);
    // Each piece between the spans and the line breaks is bounded, and so is all of the text together.
    if (letters > XmlElement::longestFilledIn)
        source.fail(
            "text: fills in to more than " + std::to_string(XmlElement::longestFilledIn) + " characters");
    content.width = source.number("width");
    content.height = source.number("height");
    content.padding = source.number("padding").value_or(0);
    content.editable = source.flag("editable").value_or(false);
    return content;
}

std::string ClipReader::readMarkup(const XmlElement& source, std::size_t& letters) const
{
    std::string markup;
    // Goes through the raw nodes, because text and elements must keep their order.
    for (const pugi::xml_node node : source.node()) {
        XmlElement part = source.at(node);
        if (node.type() != pugi::node_element) {
            // Unfolding comes before filling in, so only the file's own line breaks are dropped
            // and those in a filled-in value stay. Escaping comes last, so that values are escaped
            // too.
            const std::string piece = source.filledIn(unfolded(node.value()), "text");
            // Counted before escaping, which can lengthen the piece.
            letters += piece.size();
            markup += escapeMarkup(piece);
        } else if (part.tag() == "br") {
            markup += "<br/>";
        } else if (part.tag() == "span") {
            std::string inner = readMarkup(part, letters);
            // Bold is wrapped first and so ends up inside the font tag.
            if (part.flag("bold").value_or(false))
                inner.insert(0, "<b>").append("</b>");
            const auto colour = part.read("fill", [this](const auto& text) { return theme_.colour(text); });
            markup += colour ? fontTag(*colour) + inner + "</font>" : inner;
            part.rejectUnread();
        } else if (part.tag() != "key" && part.tag() != "repeat") {
            // Keys, and repeats that may hold them, are passed over here and left to readKeys.
            part.fail("cannot stand inside a text");
        }
    }
    return markup;
}

} // namespace lumo
