/*
 * Finds the node under the pointer and bubbles each press, move and release from it. While the
 * pointer is down, the chain from that node up to the root is compared with the previous one, and
 * the differences become leave and enter events.
 */
#include "platform/PointerRouter.h"

#include "platform/Stage.h"
#include "platform/display/TextField.h"

namespace lumo {
namespace {

Node* hit(Node& node, Point point)
{
    if (!node.isDrawn() || node.input() == Input::none
        || (node.mask() && !node.mask()->coversStagePoint(point)))
        return nullptr;

    const Container* container = node.asContainer();
    if (!container) {
        if (!node.coversStagePoint(point))
            return nullptr;
        // A plain leaf is no target itself: its container takes the event. Text fields stand for
        // themselves so that press can focus them.
        return dynamic_cast<TextField*>(&node) ? &node : node.parent();
    }
    // Later children lie on top, so the search runs from the last to the first.
    for (auto child = container->children().rbegin(); child != container->children().rend(); ++child) {
        if (Node* target = hit(**child, point))
            return node.input() == Input::asOne ? &node : target;
    }
    return container->hitArea() && container->hitArea()->coversStagePoint(point) ? &node : nullptr;
}

} // namespace

void PointerRouter::press(Point position)
{
    isDown_ = true;
    auto* field = dynamic_cast<TextField*>(&targetAt(position));
    stage_.keyboard().focus(field && field->isEditable() ? field : nullptr);
    send(pointer::press, position);
}

void PointerRouter::move(Point position)
{
    send(pointer::move, position);
}

void PointerRouter::release(Point position)
{
    // Sent while isDown_ is still set, so nodes under the final position are entered before
    // leave() clears them all.
    send(pointer::release, position);
    leave();
}

void PointerRouter::leave()
{
    isDown_ = false;
    touch(nullptr);
}

Node& PointerRouter::targetAt(Point position) const
{
    Node* target = hit(stage_.top(), position);
    return target ? *target : stage_.top();
}

void PointerRouter::send(PointerEventType type, Point position)
{
    position_ = position;
    const auto target = targetAt(position).shared_from_this();
    if (isDown_)
        touch(target.get());
    target->bubble({type, position});
}

void PointerRouter::touch(Node* target)
{
    // Strong references keep the nodes alive while listeners run.
    std::vector<std::shared_ptr<Node>> before;
    for (const auto& weak : touched_) {
        if (auto node = weak.lock())
            before.push_back(std::move(node));
    }
    std::vector<std::shared_ptr<Node>> now;
    for (Node* node = target; node; node = node->parent())
        now.push_back(node->shared_from_this());
    // Stored before any listener runs, so a nested call compares against the new chain.
    touched_.assign(now.begin(), now.end());

    const auto notifyUnless = [this](const auto& node, const auto& others, PointerEventType type) {
        if (std::ranges::find(others, node) == others.end())
            node->notify({type, position_, node.get()});
    };
    // Sliding from B to C inside A, B leaves and C enters while A hears nothing. Leaves run
    // innermost first, enters outermost first.
    for (const auto& node : before)
        notifyUnless(node, now, pointer::leave);
    for (auto node = now.rbegin(); node != now.rend(); ++node)
        notifyUnless(*node, before, pointer::enter);
}

} // namespace lumo
