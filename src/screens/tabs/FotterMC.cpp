/*
 * Turns taps on the footer's five buttons into one callback, and sets their colours and badges.
 * Each button is found by its enum number, so friendList is "btn1" and appWall is "btn5";
 * renumbering the enum would break the lookup.
 */
#include "screens/tabs/FotterMC.h"

#include "platform/display/TextField.h"

namespace lumo {
namespace {

using enum FooterButton;

constexpr std::array allButtons{friendList, talkList, timeLine, setting, appWall};
constexpr int normalFrame = 1;
constexpr int selectedFrame = 2;

} // namespace

FotterMC::FotterMC(const Context& context, const std::function<void(FooterButton)>& onTap)
    : Clip(context.stage, "FotterMC")
{
    // Each listener holds its own copy of onTap, so the caller's function object need not outlive
    // the constructor.
    for (const FooterButton button : allButtons)
        context.myClickManager.addEventListener(clipOf(button), [onTap, button] { onTap(button); });
}

void FotterMC::set_fotter_color(FooterButton selected)
{
    // Going through all the buttons also puts the one selected before back to normal.
    for (const FooterButton button : allButtons)
        clipOf(button).clip("_symbol/_in").gotoAndStop(button == selected ? selectedFrame : normalFrame);
}

void FotterMC::setBadge(FooterButton button, int count)
{
    Clip& badge = clipOf(button).clip("_badge");
    badge.setVisible(count > 0);
    badge.textField("_in/in_txt").setText(std::to_string(count));
}

Clip& FotterMC::clipOf(FooterButton button) const
{
    return clip("btn" + std::to_string(static_cast<int>(button)));
}

} // namespace lumo
