#pragma once

#include "frame/util/MyUtil.h"

namespace lumo {

struct EndingPage {
    /// Its lines are parted by two line breaks; the player's name is not filled in yet.
    std::string text;
    /// Whether the text is set under the ending's picture.
    bool hasPicture = false;

    bool operator==(const EndingPage&) const = default;
};

/// Cuts an ending's sheet into pages, each ending at a row without cells or after six rows.
std::vector<EndingPage> endingPages(const std::vector<MyUtil::Row>& masta);

} // namespace lumo
