#pragma once

#include <array>

namespace lumo {

/// A character's number, from 1.
using CharNo = int;

inline constexpr int CHAR_NUM = 6;
inline constexpr std::array<CharNo, CHAR_NUM> allCharacters{1, 2, 3, 4, 5, 6};

constexpr bool isCharacter(int number)
{
    return number >= 1 && number <= CHAR_NUM;
}

/// An ending's pattern, with its stored number.
enum class Ending { none, bad1, bad2, bad3, normal, happy, afterStory };

/// The endings that earn a fragment each.
inline constexpr std::array fragmentEndings{
    Ending::bad1, Ending::bad2, Ending::bad3, Ending::normal, Ending::happy};

constexpr int patternOf(Ending ending)
{
    return static_cast<int>(ending);
}

constexpr bool isBad(Ending ending)
{
    return ending <= Ending::bad3;
}

} // namespace lumo
