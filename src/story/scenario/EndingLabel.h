#pragma once

#include "frame/Characters.h"

#include <string>

namespace lumo {

/// What the game calls an ending; empty for none.
inline std::string endingLabel(Ending ending)
{
    constexpr std::array labels{
        "", "패배 엔딩1", "패배 엔딩2", "패배 엔딩3", "노멀 엔딩", "해피 엔딩", "애프터 스토리"};
    return labels.at(static_cast<std::size_t>(ending));
}

} // namespace lumo
