#pragma once

#include "platform/core/Signal.h"
#include "platform/display/Element.h"
#include "platform/display/PointerEvent.h"

namespace lumo {

class Container;
class Stage;

/// A drawable of a node, at an offset in the node's own space.
struct Piece {
    std::shared_ptr<const Drawable> drawable;
    Point offset = {};
};

/// Anything on the display list. Nodes are always owned through shared pointers, usually by their parent.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node(Stage& stage, std::string symbol);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    Stage& stage() const { return stage_; }
    Container* parent() const { return parent_; }
    /// True when `ancestor` is its parent, or the parent of one of its ancestors.
    bool isInside(const Node& ancestor) const;
    /// Takes it off its parent. It stays alive until the stage has finished the event in hand.
    void removeFromParent();
    /// Moves it above all its siblings.
    void raise();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    virtual const std::string& symbol() const { return symbol_; }
    /// Its instance name, or its symbol's where it has none.
    const std::string& label() const { return name_.empty() ? symbol() : name_; }
    /// The labels of its ancestors and its own, joined by "/".
    std::string path() const;

    double get(Property property) const;
    void set(Property property, double value);
    double x() const { return x_; }
    double y() const { return y_; }
    Point position() const { return {x_, y_}; }
    double alpha() const { return alpha_; }
    void setX(double x) { change(x_, x); }
    void setY(double y) { change(y_, y); }
    void moveTo(Point position);
    void moveBy(Point offset) { moveTo({x_ + offset.x, y_ + offset.y}); }
    void setScale(double scale);
    /// Values outside 0 to 1 are kept, and drawn as 0 or 1.
    void setAlpha(double alpha) { change(alpha_, alpha); }
    const ColourTransform& colourTransform() const { return tint_; }
    void setColourTransform(const ColourTransform& tint) { change(tint_, tint); }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { change(visible_, visible); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    /// False on the frames of its timeline on which it does not exist.
    bool exists() const { return exists_; }
    /// True when it exists, is visible and does not serve as a mask.
    bool isDrawn() const { return exists_ && visible_ && !isMask_; }
    /// True when it is on the stage, and it and all its ancestors are drawn.
    bool isShown() const;

    /// From its own space to its parent's.
    Matrix matrix() const;
    Matrix stageMatrix() const;
    Point toStage(Point local) const { return stageMatrix().apply(local); }
    Point fromStage(Point point) const { return stageMatrix().inverted().apply(point); }

    /// The box around its content in its own space. Hidden children count; masks cut nothing off.
    virtual Rect localBounds() const = 0;
    /// The same in its parent's space, and on the stage.
    Rect bounds() const { return matrix().apply(localBounds()); }
    Rect stageBounds() const { return stageMatrix().apply(localBounds()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Scales it to the size, unless its kind has a better way to take one.
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    /// Whether the two boxes overlap on the stage.
    bool overlaps(const Node& other) const { return stageBounds().overlaps(other.stageBounds()); }
    /// Whether a point of its own space lies on its content.
    virtual bool covers(Point local) const { return localBounds().contains(local); }
    bool coversStagePoint(Point point) const;

    /// Shows and hits it only inside the shapes of `mask`, which is not drawn from then on.
    void setMask(Node& mask);
    const Node* mask() const { return mask_.get(); }

    Input input() const { return input_; }
    void setInput(Input input) { input_ = input; }
    Handle on(PointerEventType type, std::function<void(const PointerEvent&)> listener);
    /// Calls its own listeners.
    void notify(PointerEvent event);
    /// Calls its own listeners as the event's target, then those of each ancestor.
    void bubble(PointerEvent event);

    /// What it draws itself, back to front.
    virtual std::vector<Piece> pieces() const { return {}; }
    virtual const Container* asContainer() const { return nullptr; }

    Signal<> destroyed;

protected:
    /// Sets a field and, when that changes it, has the stage look at the picture again.
    template <typename T>
    void change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        invalidate();
    }
    void invalidate();

private:
    friend class Container;
    friend class Timeline;

    Stage& stage_;
    Container* parent_ = nullptr;
    std::string name_;
    std::string symbol_;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    ColourTransform tint_;
    bool visible_ = true;
    bool exists_ = true;
    bool isMask_ = false;
    Input input_ = Input::normal;
    std::shared_ptr<Node> mask_;
    std::map<std::string_view, Signal<const PointerEvent&>> listeners_;

    static double Node::*field(Property property);
};

} // namespace lumo
