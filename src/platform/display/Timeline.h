#pragma once

#include "platform/display/Node.h"

namespace lumo {

/// Builds a clip's children from their description and poses them for a frame. It touches only what the
/// description animates, so whatever else code sets on a child stays.
class Timeline {
public:
    /// Builds `elements` into `parent`.
    void build(Container& parent, const std::vector<Element>& elements);
    /// `previous` is 0 for a clip that has just been built.
    void pose(int frame, int previous);
    /// Hands a child's place in the display list and in the animation to another node.
    static void replace(Node& placeholder, const std::shared_ptr<Node>& node);

private:
    struct Track {
        std::shared_ptr<Node> node;
        const Element* element;
    };

    std::shared_ptr<Node> create(Stage& stage, const Element& element);

    std::vector<Track> tracks_;
};

} // namespace lumo
