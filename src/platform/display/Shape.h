/*
 * Puts a shared, immutable figure into the display tree, answering bounds, hit tests and drawing
 * from that one object.
 */
#pragma once

#include "platform/display/Node.h"

namespace lumo {

/// Shows one figure.
class Shape : public Node {
public:
    Shape(Stage& stage, std::shared_ptr<const Figure> figure)
        : Node(stage, "shape")
        , figure_(std::move(figure))
    {
    }
    /// A plain rectangle.
    Shape(Stage& stage, const Rect& rect, const Paint& fill)
        : Shape(stage, std::make_shared<Figure>(Path::rectangle(rect), fill))
    {
    }

    const std::shared_ptr<const Figure>& figure() const { return figure_; }

    Rect localBounds() const override { return figure_->box; }
    bool covers(Point local) const override
    {
        // The box comes first because it is cheap, while the path flattens its whole outline for
        // each test.
        return figure_->box.contains(local) && figure_->path.contains(local);
    }
    std::vector<Piece> pieces() const override { return {{figure_}}; }

private:
    std::shared_ptr<const Figure> figure_;
};

} // namespace lumo
