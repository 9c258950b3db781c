#pragma once

#include "platform/display/Node.h"

#include <string_view>

namespace lumo {

class Clip;
class TextField;

/// A node that owns others and draws them in order, the last on top.
class Container : public Node {
public:
    explicit Container(Stage& stage, std::string symbol = "group")
        : Node(stage, std::move(symbol))
    {
    }
    ~Container() override;

    /// Builds a T from the arguments and adds it on top.
    template <typename T, typename... Args>
    T& add(Args&&... args)
    {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return *child;
    }

    /// Adds a node, taking it from its former parent; 0 is the bottom.
    void addChild(std::shared_ptr<Node> child) { addChildAt(std::move(child), childCount()); }
    void addChildAt(std::shared_ptr<Node> child, int index);
    /// The child stays alive until the stage has finished the event in hand.
    void removeChild(Node& child);
    void removeAllChildren();
    /// The index is held within range.
    void setChildIndex(Node& child, int index);
    /// -1 for a node that is not a child.
    int childIndex(const Node& child) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

    /// Finds a descendant by instance names, "header/back_btn"; unnamed containers are looked through.
    Node* find(std::string_view path) const;
    /// The same for one that must be there; throws AssetError otherwise.
    template <typename T = Node>
    T& child(std::string_view path) const
    {
        if (T* found = dynamic_cast<T*>(find(path)))
            return *found;
        failToFind(path);
    }
    Clip& clip(std::string_view path) const;
    TextField& textField(std::string_view path) const;

    /// Lets the shape of a child, even a hidden one, take the pointer for this container.
    void setHitArea(const Node* area) { hitArea_ = area; }
    const Node* hitArea() const { return hitArea_; }

    Rect localBounds() const override;
    bool covers(Point local) const override;
    const Container* asContainer() const override { return this; }

private:
    std::shared_ptr<Node> detach(Node& child);
    Node* findByName(std::string_view name) const;
    [[noreturn]] void failToFind(std::string_view path) const;

    std::vector<std::shared_ptr<Node>> children_;
    const Node* hitArea_ = nullptr;
};

} // namespace lumo
