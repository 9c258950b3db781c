#pragma once

#include "screens/endings/FragmentHeart.h"

namespace lumo {

/// A character's card of the friend list: face, handle, status line, ending icons and heart.
class FriendListMC : public Clip {
public:
    class Owner {
    public:
        virtual ~Owner() = default;

        /// Whether a tap was meant as one, and not as a drag of the list.
        virtual bool acceptsTap(const PointerEvent& tap) const = 0;
        /// The face, the heart, or the icon of an ending that has been seen was tapped.
        virtual void _tap(CharNo c) = 0;
        virtual void _heart_tap(CharNo c, const Node& heart) = 0;
        virtual void openKakuninPop(CharNo c, Ending ending, const Node& icon) = 0;
    };

    /// `chargeNo` is the character that it has charge of.
    FriendListMC(const GameContext& game, Owner& owner, CharNo chargeNo);

private:
    void _reload();
    void onTap(Node& part, std::function<void()> action);
    void _tap();
    void _heart_tap();
    void _tapEnd(Ending ending);
    /// Whether the character's ending has been seen.
    bool getEndFlg(Ending ending) const { return game_.save.conversation(chargeNo_).hasSeen(ending); }
    Clip& iconOf(Ending ending) const { return clip("end" + std::to_string(patternOf(ending))); }

    const GameContext& game_;
    Owner& owner_;
    const CharNo chargeNo_;
    FragmentHeart& kakera_heart;
};

} // namespace lumo
