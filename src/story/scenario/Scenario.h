#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

/// How a reply is taken (hantei), with the digits of the sheet.
enum class Judgement { fatal = 0, bad = 1, ok = 2, best = 3 };

/// A talk offers this many replies, and its message has a variant for each reply to the talk before.
inline constexpr int repliesPerTalk = 3;

/// One character's scenario sheet, parsed; docs/writing-a-story.md gives its format.
struct Scenario {
    struct Talk {
        /// With their line breaks made and their picture tag appended.
        std::array<std::string, repliesPerTalk> messages;
        std::array<std::string, repliesPerTalk> replies;
        std::array<Judgement, repliesPerTalk> judgements;
        int badEnding;
    };
    struct Post {
        std::string text;
    };

    explicit Scenario(std::string_view sheet);

    std::vector<Talk> talks;
    std::vector<Post> posts;
    /// For each post, the number of talks before it: ascending.
    std::vector<int> postTimings;
    /// In seconds from the player's answer, so each includes the posts directly before it.
    std::vector<int> talkDelays;
    std::vector<int> rowDelays;
};

/// What separates the cells of a scenario or ending sheet.
inline constexpr std::string_view cellSeparator = "$$$";

/// Replaces each line-break mark of a sheet, "@" or its full-width twin.
std::string replaceBreakMarks(std::string_view text, std::string_view lineBreak);

} // namespace lumo
