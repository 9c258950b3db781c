#pragma once

#include "platform/core/Ease.h"
#include "platform/ports/TextShaper.h"

#include <map>
#include <variant>

// The description of a clip as the library hands it out; docs/drawing-a-clip.md gives its file format.
namespace lumo {

enum class Property { x, y, scaleX, scaleY, rotation, alpha };

/// How a node takes the pointer.
enum class Input {
    normal,
    /// Its children are never the target: it is touched as one piece.
    asOne,
    /// The pointer passes through it and its children.
    none,
};

/// One property's value on one frame; `ease` shapes the way there from the key before.
struct Key {
    int frame;
    double value;
    Ease ease;
};

struct FrameRange {
    int first;
    int last;
};

struct Element;

struct ClipContent {
    /// 0 for a group, whose children follow the timeline of the clip around it.
    int frames = 1;
    /// Frames that stop the playhead on arrival.
    std::vector<int> stops;
    std::vector<Element> children;
};

struct ShapeContent {
    std::shared_ptr<const Figure> figure;
};

struct PictureContent {
    PicturePtr picture;
};

struct TextContent {
    TextStyle style;
    /// Formatted text; see Markup.h.
    std::string markup;
    /// Plain texts that the field takes when the timeline passes into these frames.
    std::map<int, std::string> textKeys;
    std::optional<double> width;
    /// With a height, the text is centred in it vertically.
    std::optional<double> height;
    /// Extra room above and below a text that grows.
    double padding = 0;
    bool editable = false;
};

struct Element {
    std::string name;
    std::string symbol;
    std::map<Property, double> properties;
    /// Keys in frame order.
    std::map<Property, std::vector<Key>> tracks;
    /// The frames on which it exists; empty for all.
    std::vector<FrameRange> frames;
    /// The instance name of the sibling that masks it.
    std::string mask;
    Input input = Input::normal;
    bool visible = true;
    std::variant<ClipContent, ShapeContent, PictureContent, TextContent> content;
};

} // namespace lumo
