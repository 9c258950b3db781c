/*
 * Holds one web page that loads out of sight and comes into view once it is both started and
 * judged good. A start either shows a loaded page and reports at once, or begins a load whose
 * completion does the same later. isStarted_ joins the two paths: a load that ends after a stop
 * leaves the page hidden but ready. _set must come before the first start, since showing and
 * hiding both use its area.
 */
#include "promo/overlays/JishaPage.h"

#include "frame/AppState.h"
#include "frame/Display.h"
#include "frame/util/MyUtil.h"
#include "platform/Edition.h"
#include "platform/Platform.h"

#include <charconv>

namespace lumo {
namespace {

using std::to_string;

constexpr int wallPageWidth = 620;
constexpr double wallHiddenY = -2000;
constexpr double fullScreenHiddenY = -1000;

/// The whole part of the number that ends the descriptor's namespace; 0 when there is none.
int airVer(std::string_view descriptor)
{
    constexpr std::string_view attribute = "xmlns=";
    const std::size_t start = descriptor.find(attribute);
    if (start == std::string_view::npos)
        return 0;
    // The extra 1 skips the opening quote, and the clamp keeps substr from throwing when the text
    // ends there. A namespace that ends in "/application/33.1" gives 33, as from_chars stops at
    // the dot.
    std::string_view name = descriptor.substr(std::min(start + attribute.size() + 1, descriptor.size()));
    name = name.substr(0, name.find_first_of("\"'"));
    name.remove_prefix(name.rfind('/') + 1);
    int version = 0;
    std::from_chars(name.data(), name.data() + name.size(), version);
    return version;
}

std::string fullScreenPath(const Platform& platform)
{
    const Size screen = screenInPoints(platform.device.facts());
    return "/app_cm/300x250_disp_ver2.php?app_id=" + to_string(appID)
        + "&d_h=" + to_string(static_cast<int>(screen.height))
        + "&d_w=" + to_string(static_cast<int>(screen.width)) + "&v_no=" + vNo;
}

} // namespace

JishaPage::JishaPage(const Platform& platform, Owner& owner, const std::string& path, double hiddenY)
    : platform_(platform)
    , owner_(owner)
    , adUrl_(MyUtil::httpUrl(
          platform.edition.apiHost, path + "&airVer=" + to_string(airVer(platform.edition.appDescriptor))))
    , hiddenY_(hiddenY)
{
}

void JishaPage::_set(const Rect& area)
{
    area_ = area;
    _createWebView();
    _chudan();
}

bool JishaPage::_start()
{
    isStarted_ = true;
    _createWebView();
    // When load returns false the owner gets no _error call, so the caller has to act on the
    // result.
    if (page_->state != AdPage::State::loaded)
        return page_->load();
    show();
    owner_._complete();
    return true;
}

void JishaPage::_stop()
{
    isStarted_ = false;
    _chudan();
}

void JishaPage::_chudan()
{
    if (!page_)
        return;
    page_->view->detach();
    page_->hideAt(area_, hiddenY_);
}

void JishaPage::_onActive()
{
    if (!page_)
        return;
    // A failed page is tried again even if it is not started; one that is still loading is left to
    // its listener.
    if (page_->state == AdPage::State::failed && !page_->load())
        onError();
    else if (isStarted_ && page_->state == AdPage::State::loaded)
        show();
}

void JishaPage::_createWebView()
{
    if (page_)
        return;
    WebView& view = *page_.emplace(platform_, adUrl_).view;
    page_->hideAt(area_, hiddenY_);
    listeners_.push_back(view.loadComplete.connect([this] { onLoadComplete(); }));
    listeners_.push_back(view.error.connect([this] { onError(); }));
    listeners_.push_back(view.locationChanging.connect([this](LocationChange& change) { onLink(change); }));
}

void JishaPage::_deleteWebView()
{
    // The listeners go before the view that they are connected to.
    listeners_.clear();
    page_.reset();
}

void JishaPage::stopLoading()
{
    if (page_)
        page_->view->stopLoading();
}

void JishaPage::show()
{
    page_->view->attach();
    page_->showAt(area_);
}

void JishaPage::onLoadComplete()
{
    if (!page_->judge()) {
        onError();
    } else if (isStarted_) {
        show();
        owner_._complete();
    }
}

void JishaPage::onError()
{
    page_->state = AdPage::State::failed;
    _chudan();
    owner_._error();
}

void JishaPage::onLink(LocationChange& change)
{
    const std::string& clickHost = platform_.edition.clickHost;
    // An empty clickHost would be found in any non-empty address, so it is tested first, and then
    // every link goes to divertLink. The search begins at 1, so a match at the very start does not
    // count.
    if (clickHost.empty() || change.location.find(clickHost, 1) == std::string::npos)
        page_->divertLink(change);
}

AdAppJisha::AdAppJisha(const Platform& platform, Owner& owner, int pageHeight)
    : JishaPage(platform, owner,
        "/prof/index_ver3.php?app_id=" + to_string(appID) + "&v_no=" + vNo
            + "&width=" + to_string(wallPageWidth) + "&height=" + to_string(pageHeight),
        wallHiddenY)
{
}

AdZengamen::AdZengamen(const Platform& platform, Owner& owner)
    : JishaPage(platform, owner, fullScreenPath(platform), fullScreenHiddenY)
{
}

void AdZengamen::_stop()
{
    // The methods are not virtual, so this runs the base's _chudan. Once the page is gone, the
    // next _start makes a new one.
    JishaPage::_stop();
    _deleteWebView();
}

void AdZengamen::_chudan()
{
    stopLoading();
    JishaPage::_chudan();
}

} // namespace lumo
