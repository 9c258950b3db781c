#pragma once

#include <optional>
#include <string>

namespace lumo {

/// The tags that end the text of a message or post which comes with a picture.
std::string photoTag(int number);
std::string stampTag(int number);

/// A message or post with its first photo tag and its first stamp tag taken out. A tag has at most one
/// digit, and without one it means picture 1.
struct MessageText {
    explicit MessageText(std::string tagged);

    std::string text;
    std::optional<int> photo;
    std::optional<int> stamp;
};

/// A text of more than `longest` 16-bit units, cut to that many and "..."; a shorter one as it is.
std::string abridged(const std::string& text, std::size_t longest);

} // namespace lumo
