#pragma once

#include <functional>

namespace lumo {

class Container;
class Node;

/// What a store may know of the app around it.
struct StoreContext {
    /// Hosts the reset dialog, and its stage tells of the app's activation.
    Container& root;
    /// Recognises the child of the root that stays above the dialog; may be empty.
    std::function<bool(const Node&)> isFullScreenAd;
};

} // namespace lumo
