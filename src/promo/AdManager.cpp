/*
 * Builds ad slots on demand and pauses or resumes them as overlays come and go. The pause, resume
 * and stop loops walk adArr_, while icons go to a second list that the loops leave out. Native
 * slots get a test to run when they start, and page slots get a URL put together in addPage. The
 * full-screen ad and the wall each get a callback to _adActiveAll, so taking one down can resume
 * the slots; starting an overlay therefore pauses them last.
 */
#include "promo/AdManager.h"

#include "frame/Context.h"
#include "frame/util/MyUtil.h"
#include "platform/Edition.h"
#include "promo/native/Ad.h"
#include "promo/native/KoreaAD.h"
#include "promo/overlays/Appjisha.h"
#include "promo/overlays/InterAdMC.h"
#include "promo/overlays/Zengamen.h"
#include "promo/web/Ad2.h"

namespace lumo {
namespace {

using std::to_string;

constexpr const char* bannerUnit = "a_vantelor.and_320x50_footer_23580";
constexpr const char* rectangleUnit = "a_vantelor.and_300x250_middle_23580";
constexpr int reload_sec = 60;

Size sizeOf(int width, int height)
{
    return {static_cast<double>(width), static_cast<double>(height)};
}

} // namespace

AdManager::AdManager(const Context& context, Container& root)
    : context_(context)
    , root_(root)
    , koreaAD_(std::make_unique<KoreaAD>(context, root))
{
    // The unit ids must be declared before admob_build, which passes on what has been declared by
    // then.
    const std::string account = "/" + context.edition.adAccountCode + "/";
    koreaAD_->admob_use_banner(account + bannerUnit);
    koreaAD_->admob_use_rectangle(account + rectangleUnit);
    koreaAD_->admob_build();
}

// Defined here because destroying the unique_ptr needs KoreaAD as a complete type, and the header
// only declares it.
AdManager::~AdManager() = default;

Zengamen& AdManager::useJishaZengamen(double haikei_alpha)
{
    jishaZengamen_ = std::make_shared<Zengamen>(context_, root_, [this] { _adActiveAll(); });
    jishaZengamen_->set_alpha(haikei_alpha);
    return *jishaZengamen_;
}

Appjisha& AdManager::useJishaWall(const WallPictures& pictures)
{
    jishaWall_ = std::make_shared<Appjisha>(context_, pictures, [this] { _adActiveAll(); });
    root_.addChild(jishaWall_);
    return *jishaWall_;
}

InterAdMC& AdManager::useInterAdMC()
{
    interAdMC = std::make_shared<InterAdMC>(context_, *this);
    root_.addChild(interAdMC);
    return *interAdMC;
}

bool AdManager::isUnderInterstitial(const AdSlot& slot) const
{
    return _is_disp_interAdMC() && !interAdMC->usesSlot(slot);
}

AdSlot& AdManager::addFotter()
{
    // The slot itself lives on the heap, so the returned reference still holds after adArr_ grows.
    return *adArr_.emplace_back(std::make_unique<Ad>(
        *koreaAD_, std::bind_front(&AdManager::isUnderInterstitial, this), Ad::Kind::banner));
}

AdSlot& AdManager::addRectangle(int width)
{
    return *adArr_.emplace_back(std::make_unique<Ad>(
        *koreaAD_, std::bind_front(&AdManager::isUnderInterstitial, this), Ad::Kind::rectangle, width));
}

Ad2& AdManager::addInFeed(
    int all_width, int icon_width, const std::string& bgcolor, const std::string& textcolor)
{
    return addPage(adArr_, "/ad/feed.php",
        "&icon_width=" + to_string(icon_width) + "&all_width=" + to_string(all_width) + "&bgcolor=" + bgcolor
            + "&textcolor=" + textcolor,
        sizeOf(all_width, icon_width));
}

Ad2& AdManager::addNativeWide(int width, const std::string& bgcolor, const std::string& textcolor)
{
    // Multiplying before dividing keeps the ratio in whole numbers: width 150 gives 90, and 101
    // gives 9090 / 150 = 60, whereas 101 / 150 would already be 0.
    return addPage(adArr_, "/ad/wide.php",
        "&width=" + to_string(width) + "&bgcolor=" + bgcolor + "&textcolor=" + textcolor,
        sizeOf(width, 90 * width / 150));
}

Ad2& AdManager::addIcon(int width, const std::string& bgcolor)
{
    return addPage(unlisted_, "/ad/icon.php",
        "&width=" + to_string(width) + "&bgcolor=" + bgcolor + "&icon_no=1", sizeOf(width, width));
}

Ad2& AdManager::addPage(Slots& slots, const std::string& path, const std::string& query, Size size)
{
    const std::string url = MyUtil::httpUrl(
        context_.edition.apiHost, path + "?app_id=" + to_string(appID) + query + "&v_no=" + vNo);
    // The list knows its elements only as AdSlot; the cast holds because the one just added is an
    // Ad2.
    return static_cast<Ad2&>(
        *slots.emplace_back(std::make_unique<Ad2>(context_, *this, url, reload_sec, size)));
}

bool AdManager::_is_disp_jishaZengamen() const
{
    return jishaZengamen_ && jishaZengamen_->isUp();
}

void AdManager::_start_jishaZengamen()
{
    if (!jishaZengamen_)
        return;
    ++zengamenCnt;
    jishaZengamen_->_start();
    _stop_interAdMC();
    // Closing a wall that is up runs its callback, which resumes the slots, so the pause has to
    // come after this.
    _stop_jishaWall();
    // When the ad did not come up, the slots are left running.
    if (_is_disp_jishaZengamen())
        _adChudanAll();
}

void AdManager::_stop_jishaZengamen()
{
    if (_is_disp_jishaZengamen())
        jishaZengamen_->call_zengamen_stop();
}

bool AdManager::_is_disp_jishaWall() const
{
    return jishaWall_ && jishaWall_->isUp();
}

void AdManager::_start_jishaWall()
{
    if (!jishaWall_)
        return;
    jishaWall_->_start();
    _stop_interAdMC();
    _stop_jishaZengamen();
    _adChudanAll();
}

void AdManager::_stop_jishaWall()
{
    // call_stop runs the closing callback whatever the wall's state, so without this test a
    // needless stop would resume paused slots.
    if (_is_disp_jishaWall())
        jishaWall_->call_stop();
}

bool AdManager::_is_disp_interAdMC() const
{
    return interAdMC && interAdMC->isUp();
}

bool AdManager::_start_interAdMC()
{
    if (!interAdMC)
        return false;
    interAdMC->_start();
    // True means that an interstitial exists and was told to start, not that it is up.
    return true;
}

void AdManager::_stop_interAdMC()
{
    if (interAdMC)
        interAdMC->_stop();
}

bool AdManager::isOverlayUp() const
{
    return _is_disp_jishaZengamen() || _is_disp_jishaWall() || _is_disp_interAdMC();
}

void AdManager::_adChudanAll()
{
    for (const auto& slot : adArr_)
        slot->_chudan();
}

void AdManager::_adActiveAll()
{
    for (const auto& slot : adArr_)
        slot->_onActive();
}

void AdManager::_adStopAll()
{
    for (const auto& slot : adArr_)
        slot->_stop();
}

} // namespace lumo
