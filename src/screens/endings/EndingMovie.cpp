/*
 * Plays an ending as a chain of phases: _next() types a page, _loop() notices its end and waits,
 * and a tap fades the text and calls _next() again. After the last page, or on a skip, finish()
 * closes the cover and reports to the owner. Every change of phase goes through enter(), and the
 * handlers test the phase to ignore input that comes at the wrong time. nextPage_ is not set back
 * by _play(), so an object serves one viewing.
 */
#include "screens/endings/EndingMovie.h"

#include "frame/HomePopUp.h"
#include "frame/util/Holder.h"
#include "platform/display/TextField.h"

namespace lumo {
namespace {

constexpr double coverOpeningSeconds = 2;
constexpr double coverClosingSeconds = 1;
constexpr double normalPageFadeSeconds = 1;
constexpr int musicFadeMs = 1000;
constexpr double gapUnderPicture = 20;
/// How far above the stage's centre a page without the picture stands.
constexpr double plainPageLift = 50;

} // namespace

EndingMovie::EndingMovie(const GameContext& game, Owner& owner)
    : Clip(game.stage, "EndingMovie")
    , game_(game)
    , owner_(owner)
{
    // The display's top edge lies at minus edgeShift, so the switch moves down and the skip button
    // up by that amount.
    baisoku_btn.moveBy({0, 1.0 * game.app.edgeShift()});
    skip_btn.moveBy({0, -1.0 * game.app.edgeShift()});
    game.myClickManager.addQuietListener(child("touchArea"), [this] { turnPage(); });
    game.myClickManager.addEventListener(baisoku_btn, [this] { toggleSpeed(); });
    game.myClickManager.addEventListener(skip_btn, [this] { finish(); });
}

void EndingMovie::_play(CharNo c, Ending ending, Skip skip)
{
    if (!isCharacter(c))
        return;
    charNo_ = c;
    pattern_ = ending;
    gotoAndStop(patternOf(ending));
    pages_ = endingPages(game_.tables.getEndMasta(c, ending));
    const PicturePtr picture = game_.bitmapDataMaster.getEndImg(c, ending);
    hold(_illustContainer, picture);
    holdCentred(haikei_mc, picture);
    // The picture comes out from under a black cover, or on a later page.
    stage().foresee(_illustContainer);
    stage().foresee(haikei_mc);
    skip_btn.setVisible(skip == Skip::offered);

    // Without pages the phase stays at opening until the cover is off; the next tap then finishes,
    // because nextPage_ and the page count are both 0.
    if (!pages_.empty())
        _next();
    coverFade_.play(Motion::fade(blackMC, 1, 0, coverOpeningSeconds), [this] {
        // Only a sheet without pages is still waiting for this.
        if (phase_ == Phase::opening)
            enter(Phase::awaitingTap);
    });
    game_.soundMaster.playFadeBGM("end_bgm" + game_.tables.get_endingNo(c, ending), musicFadeMs);
}

void EndingMovie::_loop()
{
    if (!typewriter_.isTyping())
        return;
    typewriter_.advance(bairitu_);
    end_txt.setText(typewriter_.typed());
    // The phase is tested too because a skip leaves the typewriter running: the end of its text
    // must not bring the finishing phase back to awaitingTap.
    if (phase_ == Phase::typing && !typewriter_.isTyping())
        enter(Phase::awaitingTap);
}

void EndingMovie::turnPageUnderCover()
{
    // Unlike turnPage(), this does nothing after the last page; _next() would otherwise read past
    // the end of pages_.
    if (phase_ != Phase::awaitingTap || nextPage_ == pages_.size())
        return;
    enter(Phase::turning);
    coverFade_.play(Motion::fade(blackMC, 0, 1, coverClosingSeconds), [this] {
        _next();
        coverFade_.play(Motion::fade(blackMC, 1, 0, coverOpeningSeconds));
    });
}

void EndingMovie::fadeOutPicture()
{
    if (_illustContainer.visible())
        pictureFade_.play(vanish(_illustContainer, pageFadeSeconds()));
}

void EndingMovie::_next()
{
    // Callers make sure that a page is left, as the index is not checked here.
    const EndingPage& page = pages_[nextPage_++];
    const std::string text = game_.tables.replaceName(page.text);
    // Placed by the size of the whole text, it stands still while it grows.
    end_txt.setText(text);
    placeText(page);
    if (page.hasPicture && !_illustContainer.visible())
        pictureFade_.play(appear(_illustContainer, pageFadeSeconds()));

    end_txt.setText("");
    // The fade in turnPage() has left the text at alpha 0.
    end_txt.setAlpha(1);
    typewriter_.start(text);
    enter(Phase::typing);
}

void EndingMovie::placeText(const EndingPage& page)
{
    // Coordinates count from the centre. A plain text 200 high gets its top at -100 - 50 = -150,
    // so its middle stands 50 above the centre.
    const double top = page.hasPicture ? _illustContainer.y() + _illustContainer.height() + gapUnderPicture
                                       : -end_txt.height() / 2 - plainPageLift;
    end_txt.moveTo({-end_txt.width() / 2, top});
}

void EndingMovie::turnPage()
{
    if (phase_ != Phase::awaitingTap)
        return;
    if (nextPage_ == pages_.size()) {
        finish();
        return;
    }
    enter(Phase::turning);
    textFade_.play(Motion::fade(end_txt, 1, 0, pageFadeSeconds()), [this] { _next(); });
}

void EndingMovie::toggleSpeed()
{
    // The factor doubles as the button's frame number. Typing follows it from the next frame, a
    // page fade from the next one started.
    bairitu_ = bairitu_ == 1 ? 2 : 1;
    baisoku_btn.gotoAndStop(bairitu_);
}

void EndingMovie::finish()
{
    if (phase_ == Phase::finishing)
        return;
    enter(Phase::finishing);
    // A text fade left running would call _next() at its end and start typing again.
    textFade_.stop();
    // A skip may come while the cover is still opening; it closes from where it is.
    coverFade_.play(Motion::to(blackMC, {.alpha = 1}, coverClosingSeconds), [this] { owner_.movieEnd(); });
    // The result card is opened as the cover starts to close; movieEnd() follows a second later.
    owner_.openGameOverPop(charNo_, pattern_);
    game_.soundMaster.stopFadeBGM(musicFadeMs);
}

void EndingMovie::enter(Phase phase)
{
    phase_ = phase;
    next_mark.setVisible(phase == Phase::awaitingTap);
    if (next_mark.visible())
        next_mark.gotoAndPlay(1);
}

double EndingMovie::pageFadeSeconds() const
{
    return normalPageFadeSeconds / bairitu_;
}

} // namespace lumo
