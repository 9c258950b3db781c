#pragma once

#include "frame/util/TextReplace.h"
#include "platform/display/Clip.h"
#include "story/GameContext.h"

namespace lumo {

/// The panel's three reply buttons.
class ReplyChoices {
public:
    /// `onSelect` is given the number of the reply that was tapped, from 1.
    ReplyChoices(const GameContext& game, Clip& panel, const std::function<void(int reply)>& onSelect);

    /// Offers the replies to that talk; the last talk has only one.
    void selectTxtLoad(CharNo c, int talk);
    int countOffered(CharNo c, int talk) const;
    void hide();

private:
    bool isLastTalk(CharNo c, int talk) const;

    struct Button {
        Clip& clip;
        TextReplace selectRep;
    };

    const Tables& tables_;
    std::vector<Button> buttons_;
};

} // namespace lumo
