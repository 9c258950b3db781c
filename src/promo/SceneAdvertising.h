#pragma once

#include "frame/scene/SceneController.h"
#include "promo/services/QxPushIOS.h"

namespace lumo {

class AdManager;

/// Gives the scene controller the interstitial and the push registration.
class SceneAdvertising : public SceneAds {
public:
    /// The manager must have its interstitial.
    SceneAdvertising(const Platform& platform, AdManager& adManager)
        : platform_(platform)
        , adManager_(adManager)
    {
    }

    bool getSceneChangeOn() const override;
    void interAdCntAdd() override;
    void stopOverlays() override;
    bool _is_disp_interAdMC() const override;
    void raiseInterstitial() override;
    bool cm_disp_check(InterAd interAd) override;
    void registerForPush() override;

private:
    const Platform& platform_;
    AdManager& adManager_;
    /// Kept, since the token comes long after the registration has begun.
    std::optional<QxPushIOS> push_;
};

} // namespace lumo
