#pragma once

#include "frame/Context.h"
#include "platform/display/Clip.h"

namespace lumo {

/// The footer's buttons, with their numbers.
enum class FooterButton { friendList = 1, talkList, timeLine, setting, appWall };

/// The footer: a button for each tab, and one for the app wall.
class FotterMC : public Clip {
public:
    FotterMC(const Context& context, const std::function<void(FooterButton)>& onTap);

    /// Shows one button as the selected one.
    void set_fotter_color(FooterButton selected);
    /// A count of 0 hides the badge.
    void setBadge(FooterButton button, int count);

private:
    Clip& clipOf(FooterButton button) const;
};

} // namespace lumo
