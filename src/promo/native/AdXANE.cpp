/*
 * Opens the native ad extension's channel and sends it the units, the banner's place and both
 * screen and stage sizes in one call.
 */
#include "promo/native/AdXANE.h"

#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/ports/Device.h"

namespace lumo {

AdXANE::AdXANE(const Platform& platform)
    : platform_(platform)
    , channel_(platform.extensions, "ane.tamborvale.adx.AdXANE")
{
}

std::string AdXANE::initialise(const AdUnits& units, bool debug)
{
    const Size screen = platform_.device.facts().screen;
    const std::string place = units.bannerPlace == BannerPlace::bottom ? "bottom" : "top";
    // The arguments go by position. An empty id is still sent, with its flag false, so the later
    // ones keep their places.
    return channel_.call("init",
        {units.banner, units.rectangle, units.interstitial, !units.banner.empty(), !units.rectangle.empty(),
            !units.interstitial.empty(), place, debug, static_cast<int>(screen.width),
            static_cast<int>(screen.height), Stage::width, Stage::height});
}

} // namespace lumo
