#pragma once

#include "platform/display/Node.h"

namespace lumo {

/// Shows a library picture, its top-left corner on the origin; without one it is empty.
class Bitmap : public Node {
public:
    explicit Bitmap(Stage& stage, PicturePtr picture = nullptr)
        : Node(stage, "picture")
        , picture_(std::move(picture))
    {
    }

    const PicturePtr& picture() const { return picture_; }
    void setPicture(const PicturePtr& picture) { change(picture_, picture); }
    /// Moves it so that its middle lies on its parent's origin.
    void centreOnOrigin() { moveTo({-width() / 2, -height() / 2}); }

    const std::string& symbol() const override { return picture_ ? picture_->name() : Node::symbol(); }
    Rect localBounds() const override { return picture_ ? picture_->inkBounds() : Rect{}; }
    std::vector<Piece> pieces() const override
    {
        return picture_ ? std::vector<Piece>{{picture_}} : Node::pieces();
    }

private:
    PicturePtr picture_;
};

/// Shows a picture at any size without stretching its corners. It starts at the picture's own size.
class NineSlice : public Node {
public:
    NineSlice(Stage& stage, const PicturePtr& picture, const Rect& grid)
        : Node(stage, picture->name())
        , sliced_(std::make_shared<SlicedPicture>(picture, grid, picture->size()))
    {
    }

    void setSize(Size size)
    {
        if (size == sliced_->size)
            return;
        sliced_ = std::make_shared<SlicedPicture>(sliced_->picture, sliced_->grid, size);
        invalidate();
    }
    void setWidth(double width) override { setSize({width, sliced_->size.height}); }
    void setHeight(double height) override { setSize({sliced_->size.width, height}); }

    Rect localBounds() const override { return sliced_->inkBounds(); }
    std::vector<Piece> pieces() const override { return {{sliced_}}; }

private:
    std::shared_ptr<const SlicedPicture> sliced_;
};

} // namespace lumo
