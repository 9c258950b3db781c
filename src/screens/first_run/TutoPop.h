#pragma once

#include "frame/HomePopUp.h"
#include "story/GameContext.h"

namespace lumo {

/// The tutorial, a page to each frame of its clip. A page's text is typed out before its buttons appear.
class TutoPop : public Clip {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        /// The player is done with the last page.
        virtual void closeTutoPop() = 0;
        virtual void onTutorialGone() = 0;
    };

    TutoPop(const GameContext& game, Owner& owner);

    void _open();
    void _loop();
    void _close() { fade_.close(); }
    bool _isActive() const { return fade_.isActive(); }

private:
    void loadPage(int page);
    /// Has the pictures of the page's drawing made as they stand at its end: it brings them in one after
    /// another, each of which would otherwise be asked for in the frame that first shows it.
    void foreseeDrawing(int page);
    void typeNext();
    void turnTo(int page);
    void showButtons();
    bool isTyping() const;
    bool takesTaps() const { return fade_.state() == StepFade::State::shown && !isTyping(); }

    const GameContext& game_;
    Owner& owner_;
    TextField& tuto_text = textField("tuto_text");
    Node& prev_btn = child("prev_btn");
    Node& next_btn = child("next_btn");
    Node& ok_btn = child("ok_btn");
    /// A drawing to each page, in order.
    Clip& drawings = clip("drawings");
    StepFade fade_;
    /// The page's whole text, and the frames for which it has been typed.
    std::string strDispText_;
    std::size_t strDispCnt_ = 0;
};

} // namespace lumo
