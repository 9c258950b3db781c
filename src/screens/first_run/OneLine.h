#pragma once

#include "platform/display/Clip.h"
#include "screens/first_run/KanaEntry.h"
#include "story/GameContext.h"

namespace lumo {

/// One row of the kana keyboard's keys.
class OneLine : public Clip {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        /// How far a tap ended from where it began, along each axis, in whole points.
        virtual Point travelOf(const PointerEvent& tap) const = 0;
        virtual void _outPutString(const Kana& kana) = 0;
    };

    OneLine(const GameContext& game, Owner& owner, int row);

    /// Relabels the keys.
    void setScript(KanaScript script);

private:
    Clip& button(int key) const { return clip("btn" + std::to_string(key + 1)); }

    int myLine_;
    KanaScript mode_ = KanaScript::hiragana;
};

} // namespace lumo
