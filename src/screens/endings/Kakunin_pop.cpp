/*
 * Asks whether to replay an ending and passes the answer to the owner. _open() stores the choice
 * that the yes button reports, and the buttons stay hidden until onKakuninTwFin(), so no answer
 * can come during the fly-in.
 */
#include "screens/endings/Kakunin_pop.h"

#include "frame/util/Holder.h"
#include "screens/endings/EndingCaption.h"

namespace lumo {
namespace {

/// The highlight rests as an unseen box, and sweeps over the picture from the frame after.
constexpr int highlightRestingFrame = 1;
constexpr int highlightSweepFrame = 2;

} // namespace

Kakunin_pop::Kakunin_pop(const GameContext& game, Owner& owner)
    : Clip(game.stage, "Kakunin_pop")
    , game_(game)
{
    game.myClickManager.addEventListener(yes_btn, [this, &owner] { owner.onKakuninOk(charaNo_, endNo_); });
    game.myClickManager.addEventListener(no_btn, [&owner] { owner.onKakuninCancel(); });
}

void Kakunin_pop::_open(CharNo c, Ending ending)
{
    charaNo_ = c;
    endNo_ = ending;
    show();
    setAlpha(1);
    // Nothing here shows the panel again; it is public, so the owner can do that.
    _haikei.hide();
    yes_btn.hide();
    no_btn.hide();
    writeEndingCaption(_haikei, game_.tables, c, ending);

    const Bitmap& thumbnail
        = holdCentred(clip("ed_thumb/bmpContainer"), game_.bitmapDataMaster.getEndImg(c, ending));
    Clip& highlight = clip("ed_thumb/filter_mc");
    // The highlight takes the picture's size while on its resting frame, before the sweep begins.
    highlight.gotoAndStop(highlightRestingFrame);
    highlight.setWidth(thumbnail.width());
    highlight.setHeight(thumbnail.height());
    highlight.gotoAndPlay(highlightSweepFrame);
}

void Kakunin_pop::onKakuninTwFin()
{
    yes_btn.show();
    no_btn.show();
}

} // namespace lumo
