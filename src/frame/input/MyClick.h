#pragma once

#include "platform/display/Node.h"

namespace lumo {

/// One object's registration with the tap layer: it turns raw pointer events into the app's own, and
/// lightens or darkens the object while it is pressed. A press that leaves the object is cancelled.
class MyClick {
public:
    using Handler = std::function<void(const PointerEvent&)>;

    /// They bubble from the innermost touched node.
    static constexpr PointerEventType MY_DOWN{"MY_DOWN"};
    static constexpr PointerEventType MY_CLICK{"MY_CLICK"};
    static constexpr PointerEventType MY_MOVE{"MY_MOVE"};
    static constexpr PointerEventType MY_OUT{"MY_OUT"};
    static constexpr PointerEventType MY_OVER{"MY_OVER"};

    explicit MyClick(Node& object);
    MyClick(const MyClick&) = delete;
    MyClick& operator=(const MyClick&) = delete;

    bool isDown() const { return isDown_; }
    /// Replaces the handler of one of the five events; an empty one switches the event off.
    void setHandler(PointerEventType type, Handler handler);
    /// Sets the lightness (meido) of the object at rest, and applies it.
    void setDefaultMeido(double lightness);

    /// The lightness while pressed, from -1 (black) to 1 (white).
    double meido = 0;
    /// While false, presses are ignored and no tap is raised.
    bool clickFlg = true;
    /// Free tags.
    int key = 0;
    int key_sub = 0;

private:
    bool handles(PointerEventType type) const { return handlers_.contains(type.name); }
    bool isButton() const { return handles(MY_DOWN) || handles(MY_CLICK); }
    void onPress(const PointerEvent& event);
    void endPress(const PointerEvent& event, PointerEventType outcome);
    void raise(PointerEventType type, const PointerEvent& raw) const;
    void meidoChange(double lightness);

    Node& obj_;
    bool isDown_ = false;
    double defMeido_ = 0;
    std::map<std::string_view, Handle> handlers_;
    std::vector<Handle> rawListeners_;
};

} // namespace lumo
