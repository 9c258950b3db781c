#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Clip.h"
#include "story/GameContext.h"

namespace lumo {

class MyScroll;

/// What a tap on a row of the log can ask for.
class RowListener {
public:
    virtual ~RowListener() = default;

    virtual void openProfile(CharNo c) = 0;
    /// Opens the photo viewer from that stage point.
    virtual void _tapPhoto(Point from, PicturePtr photo) = 0;
};

/// What the rows of one log share.
struct RowContext {
    const GameContext& game;
    const MyScroll& scroll;
    RowListener& listener;
    CharNo c;
};

/// A speech balloon (fukidashi): a nine-slice picture in a row's `_fukidashi`.
class Balloon {
public:
    enum class Speaker { character, player };

    Balloon(Clip& row, Speaker speaker);

    /// Sizes it, centred on the row's height. It grows away from its speaker's side.
    void resize(Size size);
    /// Writes a text, wrapped where it is too wide, and fits the balloon around it.
    void enclose(TextField& field, std::string_view text);
    /// In the row's space.
    Rect box() const { return holder_.bounds(); }

private:
    Speaker speaker_;
    Container& holder_;
    /// The right edge of the placeholder that the picture replaces.
    double right_pX;
    NineSlice& fukidashiBmp;
};

/// One row of the talk screen's log, drawn centred on its origin's height.
class MessageRow : public Clip {
public:
    /// Lets a row that has only just come ease in.
    void playEntrance();
    /// Stands it as the first visible frame of its entrance shows it, until the entrance plays.
    void poseAsItComesIn();

protected:
    MessageRow(const RowContext& context, std::string_view symbol);

    /// Without a stamp the field stays as it is.
    void writeTime(const std::optional<TimeStamp>& stamp);
    void placeTimeBeside(const Rect& balloon);
    /// Adds a clip that plays once and removes itself.
    void addEffect(std::string_view symbol, Point position);

    const RowContext context_;
    TextField& time_txt = textField("time_txt");
};

/// A row from the character, whose face opens the profile card.
class CharacterRow : public MessageRow {
protected:
    CharacterRow(const RowContext& context, std::string_view symbol);

    /// Calls the handler on a tap that is not part of a drag of the log.
    void onTap(Node& node, std::function<void()> handler);
    void placeFaceBeside(const Rect& balloon);

private:
    Clip& faceBmp = clip("faceBmp");
};

} // namespace lumo
