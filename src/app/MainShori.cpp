/*
 * Carries the app through suspend, resume and exit. The constructor sets up the display and audio
 * and connects the stage's signals; _chudan then pauses ads, sound and scene, and _active either
 * resumes them or rebuilds the home scene. The shared chudanFlg pairs the two, and the leaving
 * time in the save decides how long the absence was.
 */
#include "app/MainShori.h"

#include "app/GameScene.h"
#include "app/Main.h"
#include "frame/Display.h"
#include "promo/overlays/InterAdMC.h"

#include <limits>

namespace lumo {
namespace {

/// After this long in the background the home scene is rebuilt, and on Android the app ends.
constexpr int longAbsenceSeconds = 60 * 15;
// Leaving at second 0, the timer alone may notice the 900-second limit up to about ten seconds
// late.
constexpr double backgroundCheckMs = 10000;

} // namespace

// Main is still being built here. _constract may use only what stands already, such as platform
// and state; the sound, ad and scene services come later and are left to the handlers.
MainShori::MainShori(Main& main)
    : main_(main)
{
    _constract();
    Stage& stage = main.platform.stage;
    lifecycle_.push_back(stage.activate.connect([this] { _active(); }));
    lifecycle_.push_back(stage.deactivate.connect([this] { _chudan(); }));
    lifecycle_.push_back(stage.exiting.connect([this] { _exit(); }));
}

void MainShori::_constract()
{
    Device& device = main_.platform.device;
    const Size display = logicalDisplay(device.facts());
    main_.state.fps = main_.platform.stage.frameRate();
    // The cast drops a fraction: 375.5 becomes 375.
    main_.state.displayWidth = static_cast<int>(display.width);
    main_.state.displayHeight = static_cast<int>(display.height);

    if (device.facts().isIOS()) {
        device.setIdleMode(IdleMode::keepAwake);
        device.useAmbientAudio();
    }
    if (device.facts().isAndroid()) {
        silence_ = main_.platform.audio.load(silenceSymbol);
        silentChannel_ = silence_->play({.volume = 0, .plays = std::numeric_limits<int>::max()});
    }
}

void MainShori::_chudan()
{
    // A second deactivate stops here. It would otherwise move the leaving time and store the frame
    // rate already lowered to 0, which _active would then restore.
    if (std::exchange(main_.state.chudanFlg, true))
        return;
    Stage& stage = main_.platform.stage;
    Device& device = main_.platform.device;
    if (device.facts().isIOS())
        device.setIdleMode(IdleMode::normal);
    main_.adManager._adChudanAll();
    main_.soundMaster.chudanBGM();
    main_.soundMaster.chudanSEAll();
    main_.sceneController->_chudan();
    // This must precede the checks below, which would otherwise measure from an older saved time
    // and could end the app at once.
    noteTimeOfLeaving();

    if (device.facts().isAndroid()) {
        const auto check = [this, &device] {
            if (!hasBeenAwayLong())
                return;
            backgroundChecks_.clear();
            device.exit(0);
        };
        backgroundChecks_.push_back(stage.timers().every(backgroundCheckMs, check));
        backgroundChecks_.push_back(stage.enterFrame.connect(check));
    }
    // Read before it is set to 0, since _active puts this value back.
    main_.state.fps = stage.frameRate();
    stage.setFrameRate(0);
}

void MainShori::_active()
{
    if (!std::exchange(main_.state.chudanFlg, false))
        return;
    // Cleared first, so that no check can end an app that has just come back.
    backgroundChecks_.clear();
    main_.platform.stage.setFrameRate(main_.state.fps);
    if (Device& device = main_.platform.device; device.facts().isIOS()) {
        device.setIdleMode(IdleMode::keepAwake);
        device.useAmbientAudio();
    }

    // After a long absence nothing is resumed: sound and ads are stopped and the scene is rebuilt.
    // The zero count lets GameScene::_start show the full-screen ad again.
    if (hasBeenAwayLong()) {
        main_.adManager.interAdMC->clear();
        main_.soundMaster.stopBGM();
        main_.soundMaster.stopSEAll();
        main_.adManager._adStopAll();
        main_.adManager.zengamenCnt = 0;
        main_.sceneController->toScene(GameScene::className);
        return;
    }
    main_.soundMaster.rePlayBGM();
    main_.soundMaster.rePlaySEAll();
    main_.sceneController->_active();
    // The player who has only answered the system's question about notifications is spared an ad.
    if (std::exchange(main_.sceneController->pushCnt, 0) == 0)
        resumeAds();
}

// The two steps are independent: the slots wait for any overlay to go, while the interstitial
// depends only on the full-screen ad and its own setting.
void MainShori::resumeAds()
{
    AdManager& adManager = main_.adManager;
    if (!adManager.isOverlayUp())
        adManager._adActiveAll();
    if (!adManager._is_disp_jishaZengamen() && adManager.interAdMC->getChudanFukkiOn())
        adManager._start_interAdMC();
}

void MainShori::_exit()
{
    noteTimeOfLeaving();
    main_.platform.device.exit(0);
}

void MainShori::noteTimeOfLeaving()
{
    // Flushed at once, because a mobile system may end a suspended app without another call.
    main_.save.setLastAppData(main_.platform.stage.clock().unixSeconds());
    main_.save.flush();
}

bool MainShori::hasBeenAwayLong() const
{
    // Zero means that no time was saved, and counts as a short absence. With leftAt 1000, the
    // result is false at 1899 and true at 1900.
    const std::int64_t leftAt = main_.save.lastAppData();
    return leftAt != 0 && main_.platform.stage.clock().unixSeconds() - leftAt >= longAbsenceSeconds;
}

} // namespace lumo
