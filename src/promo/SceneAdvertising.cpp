/*
 * Passes the scene controller's requests on to the ad manager and decides whether a scene change
 * brings up the interstitial. The interstitial is dereferenced without a null test, so
 * useInterAdMC has to come before these calls.
 */
#include "promo/SceneAdvertising.h"

#include "platform/Edition.h"
#include "promo/AdManager.h"
#include "promo/overlays/InterAdMC.h"

namespace lumo {
namespace {

constexpr const char* push_client_id = "1";

} // namespace

bool SceneAdvertising::getSceneChangeOn() const
{
    return adManager_.interAdMC->getSceneChangeOn();
}

void SceneAdvertising::interAdCntAdd()
{
    adManager_.interAdMC->interAdCntAdd();
}

void SceneAdvertising::stopOverlays()
{
    adManager_._stop_jishaZengamen();
    adManager_._stop_jishaWall();
    adManager_._stop_interAdMC();
}

bool SceneAdvertising::_is_disp_interAdMC() const
{
    return adManager_._is_disp_interAdMC();
}

void SceneAdvertising::raiseInterstitial()
{
    adManager_.interAdMC->raise();
}

bool SceneAdvertising::cm_disp_check(InterAd interAd)
{
    InterAdMC& interstitial = *adManager_.interAdMC;
    if (!interstitial.getSceneChangeOn()) {
        // Time spent switched off does not count toward the next ad.
        interstitial.restartSceneChangeTime();
        return false;
    }
    // The start comes last because it acts: it is reached only when the other conditions hold.
    return interAd == InterAd::allowed && !interstitial.isUp() && interstitial.isDueAtSceneChange()
        && adManager_._start_interAdMC();
}

void SceneAdvertising::registerForPush()
{
    const std::string push_app_id = std::string("rk-") + appPrefix;
    push_.emplace(platform_, push_app_id, push_client_id, platform_.edition.pushHost)._regist();
    // The count leaves 0 here, so a home scene that checks it will not start the full-screen ad.
    ++adManager_.zengamenCnt;
}

} // namespace lumo
