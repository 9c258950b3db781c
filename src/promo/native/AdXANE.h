#pragma once

#include "promo/ExtensionChannel.h"

namespace lumo {

struct Platform;

enum class BannerPlace { top, bottom };

/// The ad units that the native side is to prepare; one without an id is not used.
struct AdUnits {
    std::string banner;
    std::string rectangle;
    std::string interstitial;
    BannerPlace bannerPlace = BannerPlace::bottom;
};

/// The calls of the native ad extension. Each gives its result, or the message of its failure.
class AdXANE {
public:
    explicit AdXANE(const Platform& platform);

    std::string init(const AdUnits& units) { return initialise(units, false); }
    std::string init_debug(const AdUnits& units) { return initialise(units, true); }
    /// The app goes to the background, and comes back.
    std::string onChudan() { return channel_.call("onStop", {dummy_}); }
    std::string onActive() { return channel_.call("onStart", {dummy_}); }
    std::string startBanner() { return channel_.call("startBanner", {dummy_}); }
    std::string stopBanner() { return channel_.call("stopBanner"); }
    /// In stage points.
    std::string startRectan(double x, double y, double width)
    {
        return channel_.call("startRectan", {x, y, width});
    }
    std::string stopRectan() { return channel_.call("stopRectan"); }

private:
    std::string initialise(const AdUnits& units, bool debug);

    const Platform& platform_;
    ExtensionChannel channel_;
    const std::string dummy_ = "dummy";
};

} // namespace lumo
