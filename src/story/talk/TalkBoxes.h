#pragma once

#include "story/talk/MessageRow.h"

// The four kinds of row. Each is filled once: first its content, then its time.
namespace lumo {

/// A text from the character.
class TalkBox_C : public CharacterRow {
public:
    explicit TalkBox_C(const RowContext& context)
        : CharacterRow(context, "TalkBox_C")
    {
    }

    void writeText(std::string_view text);
    void writeTimeStamp(const std::optional<TimeStamp>& stamp);
    /// Marks the message as one whose answer can end the story.
    void effectCreate();
    bool effectOn() const { return effectOn_; }

private:
    Balloon balloon_{*this, Balloon::Speaker::character};
    bool effectOn_ = false;
};

/// A reply from the player.
class TalkBox_S : public MessageRow {
public:
    enum class Status { sent, read };

    explicit TalkBox_S(const RowContext& context)
        : MessageRow(context, "TalkBox_S")
    {
    }

    void writeText(std::string_view text);
    void writeTimeStamp(const std::optional<TimeStamp>& stamp, Status status);
    void setStatus(Status status);
    /// Marks the reply as the fatal one, with its sound.
    void effectCreate();

private:
    Balloon balloon_{*this, Balloon::Speaker::player};
};

/// The photo that follows a message; a tap opens it in the viewer.
class talkBoxPhoto : public CharacterRow {
public:
    explicit talkBoxPhoto(const RowContext& context);

    void setPhoto(int number);
    void writeTimeStamp(const std::optional<TimeStamp>& stamp);

private:
    Balloon balloon_{*this, Balloon::Speaker::character};
    Clip& photoContainer = clip("photoContainer");
    PicturePtr photo_;
};

/// The stamp that follows a message.
class talkBoxStamp : public CharacterRow {
public:
    explicit talkBoxStamp(const RowContext& context)
        : CharacterRow(context, "talkBoxStamp")
    {
    }

    void setStamp(int number);
    void writeTimeStamp(const std::optional<TimeStamp>& stamp) { writeTime(stamp); }
};

} // namespace lumo
