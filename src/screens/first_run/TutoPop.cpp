/*
 * Shows the tutorial page by page, typing each text out by one more step on every _loop. loadPage
 * takes the text from the clip and hides the buttons; typeNext puts it back bit by bit and brings
 * up the buttons that suit the page. Page turns and the OK button count only while the pop-up is
 * fully shown and nothing is being typed.
 */
#include "screens/first_run/TutoPop.h"

#include "platform/core/Unicode.h"
#include "platform/display/TextField.h"

namespace lumo {
namespace {

constexpr double fadeStep = 0.05;

} // namespace

TutoPop::TutoPop(const GameContext& game, Owner& owner)
    : Clip(game.stage, "TutoPop")
    , game_(game)
    , owner_(owner)
    , fade_(*this, fadeStep, 0)
{
    game.myClickManager.addEventListener(prev_btn, [this] { turnTo(currentFrame() - 1); });
    game.myClickManager.addEventListener(next_btn, [this] { turnTo(currentFrame() + 1); });
    game.myClickManager.addEventListener(ok_btn, [this] {
        if (takesTaps())
            owner_.closeTutoPop();
    });
}

void TutoPop::_open()
{
    fade_.open();
    loadPage(1);
}

void TutoPop::_loop()
{
    if (fade_.step() == StepFade::Outcome::justGone) {
        park(*this, farParkingX);
        owner_.onTutorialGone();
    }
    if (isTyping())
        typeNext();
}

void TutoPop::loadPage(int page)
{
    foreseeDrawing(page);
    gotoAndStop(page);
    // The full text must be saved before the field is cleared, as the field is where it comes
    // from.
    strDispText_ = tuto_text.text();
    strDispCnt_ = 0;
    tuto_text.setText("");
    for (Node* button : {&prev_btn, &next_btn, &ok_btn})
        button->hide();
}

void TutoPop::foreseeDrawing(int page)
{
    // Callers may pass a page past the end: after the last page's text, typeNext asks for the one
    // that follows.
    if (page < 1 || page > drawings.childCount())
        return;
    const Node& drawing = *drawings.children()[static_cast<std::size_t>(page - 1)];
    Clip ended(game_.stage, drawing.symbol());
    ended.gotoAndStop(ended.totalFrames());
    game_.stage.foresee(ended, drawings);
}

void TutoPop::typeNext()
{
    tuto_text.setText(left16(strDispText_, ++strDispCnt_));
    if (!isTyping()) {
        showButtons();
        // The next page, while the player reads this one.
        foreseeDrawing(currentFrame() + 1);
    }
}

void TutoPop::turnTo(int page)
{
    if (!takesTaps() || page < 1 || page > totalFrames())
        return;
    game_.soundMaster.playSE("click");
    loadPage(page);
}

void TutoPop::showButtons()
{
    const bool isLast = currentFrame() == totalFrames();
    prev_btn.setVisible(currentFrame() > 1);
    next_btn.setVisible(!isLast);
    ok_btn.setVisible(isLast);
}

// Typing ends on the frame after the last letter.
bool TutoPop::isTyping() const
{
    // With a length of 3, passes 1 to 3 type the letters and pass 4 ends the typing. An empty text
    // still takes one pass, so its buttons appear too.
    return strDispCnt_ <= length16(strDispText_);
}

} // namespace lumo
