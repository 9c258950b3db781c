#pragma once

#include "promo/native/Placeholders.h"

namespace lumo {

class AdSlot;

/// The bridge to the native ads. It keeps one banner and one rectangle for all the slots: a slot that starts
/// takes the rectangle, and only the slot that has it can take it down. A desktop gets placeholders.
class KoreaAD {
public:
    enum class Build { release, debug };

    KoreaAD(const Platform& platform, Container& root);

    /// Declare the units, by their ids, before `admob_build` hands them to the native side.
    void admob_use_banner(std::string key, BannerPlace basho = BannerPlace::bottom);
    void admob_use_rectangle(std::string key);
    void admob_build(Build build = Build::release);

    void admob_start_banner();
    void admob_stop_banner();
    void admob_start_rectangle(const AdSlot& slot, Point corner, double width);
    void admob_stop_rectangle(const AdSlot& slot);

    bool isBannerStarted() const { return isBannerStarted_; }
    bool isRectangleStarted() const { return isRectangleStarted_; }

private:
    void openExtension();
    bool hasUnit(const std::string& key) const { return extension_ && !key.empty(); }

    const Platform& platform_;
    /// A desktop has the one and a phone the other.
    std::optional<Placeholders> placeholders_;
    std::optional<AdXANE> extension_;
    AdUnits units_;
    bool isBannerStarted_ = false;
    bool isRectangleStarted_ = false;
    /// The slot that last started the rectangle.
    const AdSlot* rectanAd_ = nullptr;
    std::vector<Handle> lifecycle_;
};

} // namespace lumo
