#pragma once

#include <string>

namespace lumo {

/// Types a page out, two 16-bit units on every second step, pausing before it and at the ends of its lines.
class Typewriter {
public:
    void start(std::string_view page);
    /// One frame of so many steps. A pause lasts its length in frames whatever their number.
    void advance(int steps);

    bool isTyping() const { return phase_ != Phase::idle; }
    /// What has been typed, without a character of which only half has come.
    std::string typed() const;

private:
    enum class Phase { idle, starting, typing };

    void strike();

    Phase phase_ = Phase::idle;
    std::u16string page_;
    std::size_t typedUnits_ = 0;
    int textTimingCnt_ = 0;
    int pauseFrames_ = 0;
};

} // namespace lumo
