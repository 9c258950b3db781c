#pragma once

#include "frame/input/MyClick.h"

namespace lumo {

/// The tap layer: every button, card and row takes the player's finger through it. An object has at most
/// one registration, which ends when it is removed or the object is destroyed; so a handler may capture the
/// object or any screen that owns it. A second handler of one kind replaces the first.
class MyClickManager {
public:
    using Handler = MyClick::Handler;

    explicit MyClickManager(double commonDownMeido = 0)
        : commonDownMeido_(commonDownMeido)
    {
    }
    MyClickManager(const MyClickManager&) = delete;
    MyClickManager& operator=(const MyClickManager&) = delete;

    /// Each of these sets both the press and the tap handler, and gives the common pressed lightness.
    void addEventListener(Node& object, Handler onTap) { addEventListenerDownUp(object, {}, std::move(onTap)); }
    void addEventListener(Node& object, std::function<void()> onTap);
    void addEventListenerDown(Node& object, Handler onPress)
    {
        addEventListenerDownUp(object, std::move(onPress), {});
    }
    void addEventListenerDownUp(Node& object, Handler onPress, Handler onTap);

    /// A tap that does not darken the object.
    template <typename OnTap>
    void addQuietListener(Node& object, OnTap onTap)
    {
        addEventListener(object, std::move(onTap));
        setDownMeido(object, 0);
    }

    void addEventListenerMove(Node& object, Handler onMove);
    void addEventListenerOut(Node& object, Handler onOut);
    void addEventListenerOver(Node& object, Handler onOver);

    void removeEventListener(const Node& object) { myClickArr_.erase(&object); }
    /// Removes the registrations of everything inside the scene, however deep.
    void removeEventListenerAll(const Node& scene);

    /// These do nothing for an object without a registration. Meido is lightness, from -1 to 1.
    void setDownMeido(const Node& object, double lightness);
    void setDefaultMeido(const Node& object, double lightness);
    void setClickFlg(const Node& object, bool isEnabled);
    std::optional<bool> getClickFlg(const Node& object) const;

    /// Whether the object is pressed and the pointer is on it.
    bool is_down(const Node& object) const;
    /// Whether the object has a registration.
    bool hitCheck(const Node& object) const { return find(object) != nullptr; }
    std::size_t registrationCount() const { return myClickArr_.size(); }

    void setKey(Node& object, int key) { obtain(object).key = key; }
    void setKeySUB(Node& object, int key) { obtain(object).key_sub = key; }
    /// The tags of the event's target; 0 when it has no registration.
    int getKey(const PointerEvent& event) const;
    int getKeySUB(const PointerEvent& event) const;

private:
    struct Registration {
        std::unique_ptr<MyClick> click;
        Handle untilDestroyed;
    };

    MyClick* find(const Node& object) const;
    MyClick& obtain(Node& object);

    double commonDownMeido_;
    std::map<const Node*, Registration> myClickArr_;
};

} // namespace lumo
