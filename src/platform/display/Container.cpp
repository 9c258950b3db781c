/*
 * Holds a node's children as shared pointers in drawing order and keeps each child's raw `parent_`
 * in step with that list. Both a move to a new parent and a removal go through `detach`, a removal
 * then handing the node to the stage. Path lookups, bounds and hit tests recurse into the
 * children.
 */
#include "platform/display/Container.h"

#include "platform/Stage.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace lumo {

Container::~Container()
{
    // Others may still share a child, and its raw pointer to this container would dangle.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Container::addChildAt(std::shared_ptr<Node> child, int index)
{
    if (child.get() == this || isInside(*child))
        throw std::invalid_argument(child->label() + " cannot be put inside itself");
    if (child->parent_)
        child->parent_->detach(*child);
    child->parent_ = this;
    // The clamp comes after the detach, when the count is right: re-adding A on top of [A, B, C]
    // asks for index 3, is held to 2 and gives [B, C, A].
    children_.insert(children_.begin() + std::clamp(index, 0, childCount()), std::move(child));
    invalidate();
}

void Container::removeChild(Node& child)
{
    if (child.parent_ == this)
        stage().retire(detach(child));
}

void Container::removeAllChildren()
{
    while (!children_.empty())
        removeChild(*children_.back());
}

void Container::setChildIndex(Node& child, int index)
{
    const int from = childIndex(child);
    const int to = std::clamp(index, 0, std::max(0, childCount() - 1));
    if (from < 0 || from == to)
        return;
    auto moved = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    // `to` is the index after the move: taking A from 0 to 2 in [A, B, C, D] leaves [B, C, D],
    // then gives [B, C, A, D].
    children_.insert(children_.begin() + to, std::move(moved));
    invalidate();
}

int Container::childIndex(const Node& child) const
{
    const auto found = std::ranges::find(children_, &child, &std::shared_ptr<Node>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

Node* Container::find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    Node* first = findByName(path.substr(0, slash));
    if (!first || slash == std::string_view::npos)
        return first;
    // Only the first match is followed, so a second "header" is not tried when the first lacks the
    // rest of the path.
    return first->asContainer() ? first->asContainer()->find(path.substr(slash + 1)) : nullptr;
}

Clip& Container::clip(std::string_view path) const
{
    return child<Clip>(path);
}

TextField& Container::textField(std::string_view path) const
{
    return child<TextField>(path);
}

Rect Container::localBounds() const
{
    Rect all;
    for (const auto& child : children_) {
        if (child->exists())
            all = all.united(child->bounds());
    }
    return all;
}

bool Container::covers(Point local) const
{
    return std::ranges::any_of(children_, [local](const auto& child) {
        const Matrix matrix = child->matrix();
        // A child scaled to 0 has no inverse, so it is passed over before `inverted` is called.
        return child->exists() && matrix.isInvertible() && child->covers(matrix.inverted().apply(local));
    });
}

std::shared_ptr<Node> Container::detach(Node& child)
{
    // `child` must be in the list: an index of -1 would point before its start.
    const auto place = children_.begin() + childIndex(child);
    auto detached = std::move(*place);
    children_.erase(place);
    child.parent_ = nullptr;
    if (hitArea_ == &child)
        hitArea_ = nullptr;
    invalidate();
    return detached;
}

Node* Container::findByName(std::string_view name) const
{
    for (const auto& child : children_) {
        if (child->name() == name)
            return child.get();
    }
    // Direct children win over those inside unnamed containers, whatever their order.
    for (const auto& child : children_) {
        const Container* inner = child->name().empty() ? child->asContainer() : nullptr;
        if (Node* found = inner ? inner->findByName(name) : nullptr)
            return found;
    }
    return nullptr;
}

void Container::failToFind(std::string_view path) const
{
    const Container* file = this;
    while (!file->name().empty() && file->parent() && (file->symbol() == "group" || file->symbol() == "clip"))
        file = file->parent();
    throw AssetError(file->symbol() + ".xml: " + label() + " has no instance \"" + std::string(path)
        + "\" of the kind needed");
}

} // namespace lumo
