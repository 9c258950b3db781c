#pragma once

#include "platform/display/Clip.h"
#include "story/GameContext.h"

namespace lumo {

/// A character's heart, with the fragments that the player owns. It shines once it is whole.
class FragmentHeart : public Clip {
public:
    explicit FragmentHeart(const GameContext& game);

    /// Fragments fill it by their count, whichever endings earned them.
    void fill(CharNo c);
    /// Empties the five holders.
    void kakera_reset();
    bool isWhole() const { return kosu_ == std::ssize(fragmentEndings); }

private:
    Clip& holder(int fragment) const { return clip("_heart/kakera_" + std::to_string(fragment)); }

    const GameContext& game_;
    /// The number of fragments shown.
    int kosu_ = 0;
};

} // namespace lumo
