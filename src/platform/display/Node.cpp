/*
 * Gives a node its place, look and listeners on the display tree. Setters that alter the picture
 * go through `change`, which writes a field and tells the stage only when the value differs.
 * Transforms compose up the parent chain, from a node's own space through `matrix` to the stage,
 * and pointer events travel the same way in `bubble`.
 */
#include "platform/display/Node.h"

#include "platform/Stage.h"
#include "platform/display/Container.h"

#include <array>
#include <cmath>
#include <numbers>

namespace lumo {

Node::Node(Stage& stage, std::string symbol)
    : stage_(stage)
    , symbol_(std::move(symbol))
{
    ++stage_.liveNodes_;
}

Node::~Node()
{
    // Derived parts are already destroyed here, so listeners may use the node only as a `Node`.
    destroyed.emit();
    --stage_.liveNodes_;
}

bool Node::isInside(const Node& ancestor) const
{
    return parent_ && (parent_ == &ancestor || parent_->isInside(ancestor));
}

void Node::removeFromParent()
{
    if (parent_)
        parent_->removeChild(*this);
}

void Node::raise()
{
    if (parent_)
        parent_->setChildIndex(*this, parent_->childCount() - 1);
}

std::string Node::path() const
{
    // The topmost node is left out unless it is the one asked: "play" in "menu" under the root
    // gives "menu/play".
    return parent_ && parent_->parent() ? parent_->path() + "/" + label() : label();
}

double Node::*Node::field(Property property)
{
    // The order must be that of `Property`: `rotation` is 4 and picks `rotation_`.
    static constexpr std::array fields{
        &Node::x_, &Node::y_, &Node::scaleX_, &Node::scaleY_, &Node::rotation_, &Node::alpha_};
    return fields.at(static_cast<std::size_t>(property));
}

double Node::get(Property property) const
{
    return this->*field(property);
}

void Node::set(Property property, double value)
{
    change(this->*field(property), value);
}

void Node::moveTo(Point position)
{
    setX(position.x);
    setY(position.y);
}

void Node::setScale(double scale)
{
    change(scaleX_, scale);
    change(scaleY_, scale);
}

bool Node::isShown() const
{
    return isDrawn() && (parent_ ? parent_->isShown() : this == &stage_.top());
}

Matrix Node::matrix() const
{
    if (rotation_ == 0)
        return {scaleX_, 0, 0, scaleY_, x_, y_};
    const double angle = rotation_ * std::numbers::pi / 180;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {cos * scaleX_, sin * scaleX_, -sin * scaleY_, cos * scaleY_, x_, y_};
}

Matrix Node::stageMatrix() const
{
    return parent_ ? parent_->stageMatrix() * matrix() : matrix();
}

void Node::setWidth(double width)
{
    // An empty box keeps its scale, since the division would be by zero; a natural width of 50 set
    // to 100 gives a scale of 2.
    if (const double natural = localBounds().width; natural > 0)
        change(scaleX_, width / natural);
}

void Node::setHeight(double height)
{
    if (const double natural = localBounds().height; natural > 0)
        change(scaleY_, height / natural);
}

bool Node::coversStagePoint(Point point) const
{
    const Matrix toStage = stageMatrix();
    return toStage.isInvertible() && covers(toStage.inverted().apply(point));
}

void Node::setMask(Node& mask)
{
    // Cleared before the new flag is set, so that setting the same mask again leaves it a mask.
    if (mask_)
        mask_->isMask_ = false;
    mask.isMask_ = true;
    change(mask_, mask.shared_from_this());
}

Handle Node::on(PointerEventType type, std::function<void(const PointerEvent&)> listener)
{
    return listeners_[type.name].connect(std::move(listener));
}

void Node::notify(PointerEvent event)
{
    // The event is a copy, so each stop on the way up gets its own `currentTarget` while `target`
    // stays.
    event.currentTarget = this;
    if (const auto listeners = listeners_.find(event.type.name); listeners != listeners_.end())
        listeners->second.emit(event);
}

void Node::bubble(PointerEvent event)
{
    // The way up is fixed, and kept alive, before a listener can change it.
    std::vector<std::shared_ptr<Node>> way;
    for (Node* node = this; node; node = node->parent_)
        way.push_back(node->shared_from_this());
    event.target = this;
    for (const auto& node : way)
        node->notify(event);
}

void Node::invalidate()
{
    stage_.invalidate();
}

} // namespace lumo
