/*
 * Reveals a page a few UTF-16 units at a time. start() resets everything, advance() spends steps
 * on pauses and strikes, and typed() returns the part revealed so far.
 */
#include "screens/endings/Typewriter.h"

#include "platform/core/Unicode.h"

namespace lumo {
namespace {

/// The steps from one strike to the next.
constexpr int TEXT_TIMING = 2;
constexpr int unitsPerStrike = 2;
constexpr int leadPause = 42;
constexpr int punctuationPause = 5;
constexpr int lineBreakPause = 3;

} // namespace

void Typewriter::start(std::string_view page)
{
    *this = {};
    page_ = toUtf16(page);
    phase_ = Phase::starting;
}

void Typewriter::advance(int steps)
{
    for (int step = 0; step < steps && isTyping(); ++step) {
        if (pauseFrames_ > 0) {
            --pauseFrames_;
            // Gives up the remaining steps, so a call takes at most one frame off a pause even at
            // double speed.
            return;
        }
        if (textTimingCnt_++ % TEXT_TIMING == 0)
            strike();
    }
}

std::string Typewriter::typed() const
{
    return toUtf8(std::u16string_view(page_).substr(0, typedUnits_));
}

void Typewriter::strike()
{
    if (phase_ == Phase::starting) {
        phase_ = Phase::typing;
        pauseFrames_ = leadPause;
        return;
    }
    // Five units take strikes of 2, 2 and 1; a fourth finds the end and goes idle, after any last
    // pause.
    if (typedUnits_ == page_.size()) {
        phase_ = Phase::idle;
        return;
    }
    // The later mark of a strike wins: "、" followed by "\r" pauses for 3, not 5.
    for (const char16_t unit : page_.substr(typedUnits_, unitsPerStrike)) {
        ++typedUnits_;
        if (unit == u'」' || unit == u'、')
            pauseFrames_ = punctuationPause;
        else if (unit == u'\r')
            pauseFrames_ = lineBreakPause;
    }
}

} // namespace lumo
