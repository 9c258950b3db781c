/*
 * Loads an ad address into a web view, judges the result by its title and sends the ad's links out
 * of the view. The state set by load and judge decides whether a change of location counts as a
 * link.
 */
#include "promo/web/AdPage.h"

#include "frame/util/MyUtil.h"
#include "platform/Platform.h"
#include "platform/core/Trace.h"

namespace lumo {
namespace {

constexpr int largestXram = 1000;
/// Found anywhere in a title, each of these marks a server's error page.
constexpr std::string_view errorWords[] = {"404", "Not", "ページが"};

} // namespace

AdPage::AdPage(const Platform& platform, std::string adUrl)
    : view(platform.webViews.create())
    , platform_(platform)
    , adUrl_(std::move(adUrl))
{
}

bool AdPage::load()
{
    state = State::loading;
    adUrl_ram_ = adUrl_ + "&xram=" + std::to_string(MyUtil::xGetRandom(platform_.random, 1, largestXram));
    try {
        view->loadUrl(adUrl_ram_);
        return true;
    } catch (const std::exception& error) {
        trace(std::string("ad page: ") + error.what());
        // The owner must act on the false result, as only the state is changed here.
        state = State::failed;
        return false;
    }
}

bool AdPage::judge()
{
    const std::string title = view->title();
    const auto isInTitle = [&](std::string_view word) { return title.find(word) != std::string::npos; };
    // The match is on parts of words and on case, so "Not Found" and "Notice" both fail.
    state = title.empty() || std::ranges::any_of(errorWords, isInTitle) ? State::failed : State::loaded;
    return state == State::loaded;
}

bool AdPage::divertLink(LocationChange& change)
{
    // Changes of location during loading pass, because the state is not yet loaded.
    const bool showsAd = state == State::loaded && view->location() == adUrl_ram_;
    if (!showsAd || change.location == adUrl_ram_ || change.location == adUrl_)
        return false;
    change.isCancelled = true;
    MyUtil::webOpen(platform_, change.location);
    return true;
}

} // namespace lumo
