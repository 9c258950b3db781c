#pragma once

#include "platform/core/Signal.h"

#include <cstdint>

namespace lumo {

struct Context;

/// The switches and counters that say when an interstitial is due: at a change of scene, after a time without
/// a touch (houchi), and on a return from the background (chudan fukki).
class BaseInterAdMC {
public:
    void setSceneChangeOn(bool isOn);
    bool getSceneChangeOn() const { return sceneChangeOn_; }
    void setHouchiOn(bool isOn);
    bool getHouchiOn() const { return houchiOn_; }
    void setChudanFukkiOn(bool isOn) { chudanFukkiOn_ = isOn; }
    bool getChudanFukkiOn() const { return chudanFukkiOn_; }

    /// For each of these, 0 switches the rule off.
    void setSceneChangeDispCnt(int count) { kirikaeCntMax_ = count; }
    void setSceneChangeDispSec(int seconds) { dispSec_ = seconds; }
    /// Counted in frames, at the frame rate of this moment.
    void setHouchiDispSec(int seconds);

    /// Starts every count over.
    void clear();
    /// Counts a change of scene (kirikae).
    void interAdCntAdd() { ++kirikaeCntNow_; }
    void restartSceneChangeTime();
    bool isDueAtSceneChange() const;

protected:
    explicit BaseInterAdMC(const Context& context);

    /// Counts a frame without a touch; true when there have been enough.
    bool countIdleFrame();

    const Context& context_;

private:
    bool sceneChangeOn_ = true;
    bool houchiOn_ = true;
    bool chudanFukkiOn_ = true;
    int houchiFPSCntNow_ = 0;
    int houchiFPSCntMax_ = 0;
    /// Unix seconds of the last close or reset.
    std::int64_t lastCMTime_ = 0;
    int dispSec_ = 30;
    int kirikaeCntNow_ = 0;
    int kirikaeCntMax_ = 5;
    std::vector<Handle> touches_;
};

} // namespace lumo
