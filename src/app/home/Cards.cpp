#include "app/home/Cards.h"

#include "app/GameScene.h"
#include "app/home/Raised.h"
#include "screens/cards/InfoPop.h"
#include "screens/cards/PhotoDialog.h"
#include "screens/cards/Profile_Pop.h"
#include "screens/cards/setumeiPop.h"
#include "story/scenario/MessageText.h"

namespace lumo {
namespace {

constexpr std::size_t longestBannerText = 24;

} // namespace

void Cards::openProfile(CharNo c)
{
    if (!isCharacter(c))
        return;
    Profile_Pop& card = raised(scene_, profile_pop, scene_.game);
    card._reload(c);
    card._start();
}

void Cards::openSetumeiPopOnce(HelpPage page)
{
    if (!scene_.game.save.setOnce(page == HelpPage::talking ? Flag::fastTalkin : Flag::fastHensin))
        return;
    raised(scene_, setumei_pop, scene_.game)._start(page);
    // The page goes on top, or the talk screen could hide it; only the profile card that a first visit has
    // just opened is to be read before it.
    if (profile_pop && profile_pop->visible())
        scene_.setChildIndex(*setumei_pop, scene_.childIndex(*profile_pop));
}

void Cards::_tapPhoto(Point from, PicturePtr photo)
{
    raised(scene_, photo_dialog, scene_.game)._start(from, std::move(photo));
}

void Cards::dispInfoPop(CharNo c)
{
    const Tables& tables = scene_.game.tables;
    const MessageText message(tables.messageAsPlayed(c, scene_.game.save.conversation(c).shown() + 1));
    raisedBanner()._disp(c, abridged(tables.getHandle(c) + " : " + message.text, longestBannerText));
}

void Cards::dispInfoPopTL(CharNo c)
{
    raisedBanner()._dispTL(c);
}

void Cards::_loop()
{
    if (info_pop)
        info_pop->_loop();
}

InfoPop& Cards::raisedBanner()
{
    return raised(scene_, info_pop, scene_.game, [this] { return scene_.firstRun.hasTitle(); });
}

} // namespace lumo
