/*
 * Runs a web page as an ad slot that is in view only while it is started, loaded, not paused and
 * clear of overlays. At other times the page waits off screen at the same size. The timer counts
 * seconds since the last load attempt and decides on reloads, while the view's signals settle
 * whether the new page is shown. Every show and hide is also announced through events.
 */
#include "promo/web/Ad2.h"

#include "frame/Context.h"
#include "promo/AdManager.h"

namespace lumo {
namespace {

constexpr int shortestReloadSeconds = 30;
constexpr int retrySeconds = 10;
constexpr double tickMs = 1000;
constexpr double offScreen = -1000;
/// A place further out than this is no place to start at.
constexpr double outermostStart = -200;
constexpr double barHeight = 100;

int checkedInterval(int seconds)
{
    // This runs before page_ is built, so a refused interval never creates a web view. Exactly 30
    // is accepted.
    if (seconds < shortestReloadSeconds)
        throw std::invalid_argument("AD ERROR:リロード秒数は30秒以上にしてください");
    return seconds;
}

} // namespace

Ad2::Ad2(const Context& context, const AdManager& adManager, std::string adUrl, int reload_sec, Size pageSize)
    : context_(context)
    , adManager_(adManager)
    , reload_sec_(checkedInterval(reload_sec))
    , page_(context, std::move(adUrl))
{
    // Until a real place is set, -1000 lies beyond outermostStart, so _start returns without doing
    // anything.
    moveTo({offScreen, offScreen, pageSize.width, pageSize.height});
    WebView& view = *page_.view;
    view.attach();
    listeners_.push_back(view.loadComplete.connect([this] { onLoadComplete(); }));
    listeners_.push_back(view.error.connect([this] {
        page_.state = AdPage::State::failed;
        hide();
    }));
    listeners_.push_back(view.locationChanging.connect([this](LocationChange& change) {
        if (page_.divertLink(change))
            events.emit(Event::CLICK);
    }));
}

void Ad2::_start(const Node* anchor)
{
    _set_position(anchor);
    if (place_.x < outermostStart || place_.y < outermostStart || place_.isEmpty())
        return;
    isStarted_ = true;
    wasEverStarted_ = true;
    reloadsWhileStarted_ = true;
    // A page that is still loading needs nothing here, because onLoadComplete will show it.
    if (is_conmplete())
        showIfClear();
    else if (lacksPage())
        _reload();
    startTimer();
}

void Ad2::_start_no_reload(const Node* anchor)
{
    _start(anchor);
    // This has to follow _start, which sets the flag to true. Failed pages are still tried again.
    reloadsWhileStarted_ = false;
}

void Ad2::_stop()
{
    // The timer and its count go on. With a 30-second interval, a slot stopped at 20 and started
    // at 45 reloads on the next tick.
    isStarted_ = false;
    isPaused_ = false;
    hide();
}

void Ad2::_chudan()
{
    hide();
    if (timer_.isActive())
        isPaused_ = true;
}

void Ad2::_onActive()
{
    isPaused_ = false;
    if (is_start())
        show();
    else if (isStarted_ && hasFailed())
        _reload();
    if (wasEverStarted_)
        startTimer();
}

void Ad2::_set_position(const Node* anchor)
{
    if (anchor)
        moveTo(placeOf(*anchor));
}

void Ad2::_reload_sec_over()
{
    if (lacksPage() || secondsSinceLoad_ >= reload_sec_)
        _reload();
}

void Ad2::_reload()
{
    // The count restarts at the attempt, not at its success, which spaces out the retries after
    // repeated failures.
    secondsSinceLoad_ = 0;
    if (!page_.load())
        hide();
}

void Ad2::_setOnlyStageHeader()
{
    moveBarTo({0, 0});
}

void Ad2::_setOnlyStageFotter()
{
    moveBarTo({0, Stage::height - barHeight});
}

void Ad2::_setOnlyDisplayHeader()
{
    moveBarTo(displayCorner());
}

void Ad2::_setOnlyDisplayFotter()
{
    _setOnlyDisplayBanner(displayCorner().x);
}

void Ad2::_setOnlyDisplayBanner(double x)
{
    // The display reaches past the stage by edgeShift at the bottom. With a shift of 88 the bar's
    // top stands at the stage height less 12.
    moveBarTo({x, Stage::height + context_.app.edgeShift() - barHeight});
}

void Ad2::_setStageHeader()
{
    _setOnlyStageHeader();
    _reload_sec_over();
}

void Ad2::_setStageFotter()
{
    _setOnlyStageFotter();
    _reload_sec_over();
}

void Ad2::_setDisplayHeader()
{
    _setOnlyDisplayHeader();
    _reload_sec_over();
}

void Ad2::_setDisplayFotter()
{
    _setOnlyDisplayFotter();
    _reload_sec_over();
}

void Ad2::_setDisplayBanner(double x)
{
    _setOnlyDisplayBanner(x);
    _reload_sec_over();
}

void Ad2::moveTo(const Rect& place)
{
    place_ = place;
    if (is_start())
        page_.showAt(place_);
    else
        page_.hideAt(place_, offScreen);
}

void Ad2::moveBarTo(Point corner)
{
    moveTo({corner.x, corner.y, static_cast<double>(context_.app.displayWidth), barHeight});
}

Point Ad2::displayCorner() const
{
    return {-1.0 * context_.app.sideShift(), -1.0 * context_.app.edgeShift()};
}

void Ad2::show()
{
    page_.showAt(place_);
    events.emit(Event::DISPLAY_OK);
}

void Ad2::hide()
{
    page_.hideAt(place_, offScreen);
    events.emit(Event::DISPLAY_NG);
}

void Ad2::showIfClear()
{
    // A pause outlasts a reload: the new page stays hidden until _onActive or _stop clears the
    // flag.
    if (isPaused_)
        hide();
    else if (adManager_.isOverlayUp())
        _chudan();
    else
        show();
}

void Ad2::onLoadComplete()
{
    // Parts of a good page may complete after it, without a title.
    if (hasFailed() || (is_conmplete() && page_.view->title().empty()))
        return;
    // A good page that arrives without a running timer stays hidden but counts as loaded, so
    // _onActive can show it.
    if (page_.judge() && isStarted_ && timer_.isActive())
        showIfClear();
    else
        hide();
}

void Ad2::startTimer()
{
    // A second timer would count each second twice.
    if (!timer_.isActive())
        timer_ = context_.stage.timers().every(tickMs, [this] { onSecond(); });
}

void Ad2::onSecond()
{
    if (context_.app.chudanFlg) {
        // _onActive or the next effective _start sets the timer going again.
        timer_.cancel();
        return;
    }
    ++secondsSinceLoad_;
    const bool isDue = hasFailed() ? secondsSinceLoad_ >= retrySeconds
                                   : isStarted_ && reloadsWhileStarted_ && secondsSinceLoad_ >= reload_sec_;
    if (isDue)
        _reload();
}

} // namespace lumo
