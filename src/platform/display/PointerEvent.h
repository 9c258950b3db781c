#pragma once

#include "platform/core/Geometry.h"

#include <string_view>

namespace lumo {

class Node;

/// Names a kind of pointer event. Layers above the stage may add kinds of their own.
struct PointerEventType {
    std::string_view name;

    bool operator==(const PointerEventType&) const = default;
};

namespace pointer {

/// These three bubble from the innermost touched node up to the stage.
inline constexpr PointerEventType press{"press"};
inline constexpr PointerEventType move{"move"};
inline constexpr PointerEventType release{"release"};
/// These two do not bubble: they concern a node together with all its children.
inline constexpr PointerEventType enter{"enter"};
inline constexpr PointerEventType leave{"leave"};

} // namespace pointer

struct PointerEvent {
    PointerEventType type;
    /// In stage points.
    Point position;
    /// The innermost touched container or text field.
    Node* target = nullptr;
    /// The node whose listener is being called.
    Node* currentTarget = nullptr;
};

} // namespace lumo
