/*
 * Routes the banner and rectangle either to desktop placeholders or to the native extension, which
 * the first declared unit opens. The started flags are set before routing, so they record what was
 * asked for even when there is no unit to show.
 */
#include "promo/native/KoreaAD.h"

#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/ports/Device.h"

namespace lumo {

KoreaAD::KoreaAD(const Platform& platform, Container& root)
    : platform_(platform)
{
    if (platform.device.facts().isDesktop())
        placeholders_.emplace(root);
}

void KoreaAD::admob_use_banner(std::string key, BannerPlace basho)
{
    openExtension();
    units_.banner = std::move(key);
    units_.bannerPlace = basho;
}

void KoreaAD::admob_use_rectangle(std::string key)
{
    openExtension();
    units_.rectangle = std::move(key);
}

void KoreaAD::admob_build(Build build)
{
    // Nothing to build on a desktop, or when no unit was declared.
    if (!extension_)
        return;
    if (build == Build::debug)
        extension_->init_debug(units_);
    else
        extension_->init(units_);
}

void KoreaAD::admob_start_banner()
{
    isBannerStarted_ = true;
    if (placeholders_)
        placeholders_->showBanner(units_.bannerPlace);
    else if (hasUnit(units_.banner))
        extension_->startBanner();
}

void KoreaAD::admob_stop_banner()
{
    isBannerStarted_ = false;
    if (placeholders_)
        placeholders_->hideBanner();
    else if (hasUnit(units_.banner))
        extension_->stopBanner();
}

void KoreaAD::admob_start_rectangle(const AdSlot& slot, Point corner, double width)
{
    // The latest starter takes over without the earlier slot being told.
    rectanAd_ = &slot;
    isRectangleStarted_ = true;
    if (placeholders_)
        placeholders_->showRectangle(corner, width);
    else if (hasUnit(units_.rectangle))
        extension_->startRectan(corner.x, corner.y, width);
}

void KoreaAD::admob_stop_rectangle(const AdSlot& slot)
{
    // If slot A starts and then B, a late stop from A ends here and B's ad stays up.
    if (rectanAd_ != &slot)
        return;
    isRectangleStarted_ = false;
    if (placeholders_)
        placeholders_->hideRectangle();
    else if (hasUnit(units_.rectangle))
        extension_->stopRectan();
}

void KoreaAD::openExtension()
{
    // Both admob_use methods come through here; a second pass would replace the extension and
    // connect the stage listeners twice.
    if (placeholders_ || extension_)
        return;
    extension_.emplace(platform_);
    lifecycle_.push_back(platform_.stage.activate.connect([this] { extension_->onActive(); }));
    lifecycle_.push_back(platform_.stage.deactivate.connect([this] { extension_->onChudan(); }));
}

} // namespace lumo
