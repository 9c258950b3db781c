/*
 * Supplies what the rows of the log are built from: a balloon sized around its text, a time field,
 * an entrance, passing effects, and for the character a face that can be tapped. The balloon has
 * to be sized first, because the time and the face are placed from its box.
 */
#include "story/talk/MessageRow.h"

#include "frame/MyScroll.h"
#include "frame/util/Holder.h"
#include "platform/display/TextField.h"

namespace lumo {
namespace {

struct BalloonStyle {
    const char* picture;
    Rect grid;
    /// How much larger than its text the balloon is.
    Size margin;
};

constexpr BalloonStyle characterStyle{"Fukidashi_C", {50, 48, 224, 47}, {60, 20}};
constexpr BalloonStyle playerStyle{"Fukidashi_S", {40, 40, 228, 30}, {60, 40}};

constexpr double widestText = 450;
constexpr double timeAboveBalloonBottom = 10;
constexpr double faceBelowBalloonTop = 20;
constexpr int entranceFrame = 2;

const BalloonStyle& styleOf(Balloon::Speaker speaker)
{
    return speaker == Balloon::Speaker::player ? playerStyle : characterStyle;
}

NineSlice& replaceContent(Container& holder, const BalloonStyle& style)
{
    holder.removeAllChildren();
    return holder.add<NineSlice>(holder.stage(), holder.stage().library().picture(style.picture), style.grid);
}

} // namespace

Balloon::Balloon(Clip& row, Speaker speaker)
    : speaker_(speaker)
    , holder_(row.clip("_fukidashi"))
    , right_pX(holder_.bounds().right())
    , fukidashiBmp(replaceContent(holder_, styleOf(speaker)))
{
}

void Balloon::resize(Size size)
{
    fukidashiBmp.setSize(size);
    holder_.setY(-size.height / 2);
    // A player's balloon keeps its right edge: with that edge at 400, a width of 160 puts it at
    // 240. The character's keeps its x and so grows to the right.
    if (speaker_ == Speaker::player)
        holder_.setX(right_pX - size.width);
}

void Balloon::enclose(TextField& field, std::string_view text)
{
    field.setText(text);
    // Only a text measured as too wide is wrapped: one of 300 keeps its width, while one of 520 is
    // set to 450 and grows taller. The height is therefore read after this, and the wrapped text
    // gives a balloon 510 wide.
    if (field.width() > widestText) {
        field.setFit(TextFit::wrap);
        field.setWidth(widestText);
    }
    const Size margin = styleOf(speaker_).margin;
    resize({field.width() + margin.width, field.height() + margin.height});
    field.setY(-field.height() / 2);
}

MessageRow::MessageRow(const RowContext& context, std::string_view symbol)
    : Clip(context.game.stage, symbol)
    , context_(context)
{
}

void MessageRow::playEntrance()
{
    gotoAndPlay(entranceFrame);
}

void MessageRow::poseAsItComesIn()
{
    // The entrance begins unseen.
    gotoAndStop(entranceFrame + 1);
}

void MessageRow::writeTime(const std::optional<TimeStamp>& stamp)
{
    if (stamp)
        time_txt.setText(stamp->timeText());
}

void MessageRow::placeTimeBeside(const Rect& balloon)
{
    time_txt.moveTo({balloon.right(), balloon.bottom() - time_txt.height() - timeAboveBalloonBottom});
}

void MessageRow::addEffect(std::string_view symbol, Point position)
{
    Clip& effect = add<Clip>(stage(), symbol);
    effect.moveTo(position);
    // The script sits on the clip's last frame and stops it before removal, as the clip may not
    // outlive leaving its parent.
    effect.setFrameScript(effect.totalFrames(), [&effect] {
        effect.stop();
        effect.removeFromParent();
    });
}

CharacterRow::CharacterRow(const RowContext& context, std::string_view symbol)
    : MessageRow(context, symbol)
{
    holdCentred(faceBmp, context.game.bitmapDataMaster.getFace(context.c));
    // The handler runs long after construction, so it reads the row's own copy, `context_`, and
    // not the argument, which may be a temporary.
    onTap(faceBmp, [this] {
        context_.game.soundMaster.playSE("click");
        context_.listener.openProfile(context_.c);
    });
}

void CharacterRow::onTap(Node& node, std::function<void()> handler)
{
    context_.game.myClickManager.addQuietListener(
        node, [this, handler = std::move(handler)](const PointerEvent& tap) {
            if (context_.scroll.acceptsTap(tap))
                handler();
        });
}

void CharacterRow::placeFaceBeside(const Rect& balloon)
{
    faceBmp.setY(balloon.y + faceBelowBalloonTop);
}

} // namespace lumo
