/*
 * Fills a talk-list row with a character's face, handle, latest message and its time. The row
 * hides itself when there is no character or no stamped item. A conversation that has started but
 * has no stamp goes through repairConversation before anything is written.
 */
#include "screens/tabs/ListMC.h"

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "story/rules/LatestItem.h"
#include "story/scenario/MessageText.h"

namespace lumo {
namespace {

constexpr std::size_t longestPreview = 13;

} // namespace

void ListMC::_reload(CharNo c)
{
    // This must come first, because hasItem() looks at chargeNo_.
    chargeNo_ = c;
    setVisible(hasItem());
    if (!isCharacter(c))
        return;
    const Conversation talk = game_.save.conversation(c);
    // Starting over moves the character to the top, which has refreshed every row already.
    if (!hasItem() && talk.isStarted() && repairConversation(game_.save, rules_, c) == Repair::startedOver)
        return;

    child<Bitmap>("faceIcon/bmpContainer/face").setPicture(game_.bitmapDataMaster.getFace(c));
    textField("name_txt").setText(game_.tables.getHandle(c));
    const MessageText preview(isNowMessage(game_.save, game_.tables, rules_.outcome, c));
    textField("naiyou_txt").setText(abridged(preview.text, longestPreview));
    const std::optional<TimeStamp> stamp = getLaterTS(talk);
    // The calendar day decides, not the age: at 0:10 an item from 23:50 already shows its date.
    const bool isOfToday = stamp && stamp->isSameDay(getTimeStamp(stage().clock()));
    textField("time_txt").setText(!stamp ? "" : isOfToday ? stamp->timeText() : stamp->dateText());
    child("_badge").setVisible(talk.needsAttention());
}

bool ListMC::hasItem() const
{
    return isCharacter(chargeNo_) && getLaterTS(game_.save.conversation(chargeNo_));
}

} // namespace lumo
