/*
 * Polls the wait that follows an answer and, once the delay of its posts has passed, adds them to
 * the save and tells the listener. step does this once per wait: a flag by character closes the
 * wait, whether or not it had posts, until expect opens the next.
 */
#include "story/rules/TimelinePosts.h"

#include <algorithm>
#include <cmath>

namespace lumo {

bool TimelinePosts::step(CharNo c)
{
    const Conversation talk = save_.conversation(c);
    if (timeLineCheckFlg_.at(c) || talk.answeredAt() == 0)
        return false;

    const double waited = clock_.since(talk.answeredAt());
    const double postDelay = tables_.getHensinFullDelay(c, timeLine_hosei(c));
    // Refreshed on each step until the posts are due. A reply at 60 s, a post at 20 s and 10.5 s
    // waited leave 29.5, kept as 29.
    timeLine_nokori_.at(c) = std::trunc((tables_.getHensinDelay(c, talk.shown()) - postDelay - waited) / 1000);
    if (waited <= postDelay)
        return false;
    timeLineCheckFlg_.at(c) = true;
    return timeLine_check(c);
}

int TimelinePosts::timeLine_hosei(CharNo c) const
{
    if (!isCharacter(c))
        return 0;
    const int shown = save_.conversation(c).shown();
    const std::vector<int>& timings = tables_.getHasseiTiming(c);
    const auto postsSoFar = std::ranges::upper_bound(timings, shown) - timings.begin();
    // Picks the row of the last post in this wait. With timings 2, 2, 5 and 2 talks shown, two
    // posts have come so far, so the row is 2 + 1 = 3, after talks 0 and 1 and post 2.
    return shown + std::max(0, static_cast<int>(postsSoFar) - 1);
}

bool TimelinePosts::check_timeLine(CharNo c) const
{
    return std::ranges::binary_search(tables_.getHasseiTiming(c), save_.conversation(c).shown())
        && timeLine_nokori_.at(c) != 0;
}

bool TimelinePosts::timeLine_check(CharNo c)
{
    const std::vector<int>& timings = tables_.getHasseiTiming(c);
    const auto [first, last] = std::equal_range(timings.begin(), timings.end(), save_.conversation(c).shown());
    // Posts with equal timings come out together.
    for (auto post = first; post != last; ++post)
        newTimeLine(c, static_cast<int>(post - timings.begin()));
    return first != last;
}

void TimelinePosts::newTimeLine(CharNo c, int index)
{
    const auto isThisPost = [=](const TimeLineEntry& entry) { return entry.c == c && entry.index == index; };
    // The flag lives in memory only, so a new object may reach the same wait again; the saved
    // posts keep it from adding one twice.
    if (std::ranges::any_of(save_.posts(), isThisPost))
        return;
    save_.addPost({c, index, getTimeStamp(clock_.wall()).timeText(), clock_.gsNowTime()});
    save_.setUnseenPosts(save_.unseenPosts() + 1);
    save_.flush();
    listener_.onPost(c);
}

} // namespace lumo
