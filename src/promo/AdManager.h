#pragma once

#include "promo/AdSlot.h"

#include <memory>
#include <string>
#include <vector>

namespace lumo {

class Ad2;
class Appjisha;
class Container;
class InterAdMC;
class KoreaAD;
class Zengamen;
struct Context;
struct WallPictures;

/// The one way to advertising. It builds and owns the slots and the three overlays: the publisher's own
/// (jisha) full-screen ad (zengamen) and app wall, and the interstitial. Starting an overlay takes the other
/// two down; an operation on one that was never built does nothing.
class AdManager {
public:
    /// Overlays and the desktop's placeholders go on `root`.
    AdManager(const Context& context, Container& root);
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;
    ~AdManager();

    Zengamen& useJishaZengamen(double haikei_alpha = 0.6);
    Appjisha& useJishaWall(const WallPictures& pictures);
    InterAdMC& useInterAdMC();

    AdSlot& addFotter();
    AdSlot& addHeader() { return addFotter(); }
    AdSlot& addRectangle(int width = 600);
    /// Colours are six hex digits.
    Ad2& addInFeed(int all_width = 420, int icon_width = 100, const std::string& bgcolor = "FFFFFF",
        const std::string& textcolor = "000000");
    Ad2& addNativeWide(
        int width = 150, const std::string& bgcolor = "000000", const std::string& textcolor = "FFFFFF");
    /// The operations on all slots pass this one by.
    Ad2& addIcon(int width = 100, const std::string& bgcolor = "000000");

    bool _is_disp_jishaZengamen() const;
    void _start_jishaZengamen();
    void _stop_jishaZengamen();
    bool _is_disp_jishaWall() const;
    void _start_jishaWall();
    void _stop_jishaWall();
    bool _is_disp_interAdMC() const;
    bool _start_interAdMC();
    /// Unlike the interstitial's close button, this leaves the other slots paused.
    void _stop_interAdMC();
    bool isOverlayUp() const;

    /// Pause (chudan), resume or stop every slot, in the order in which they were built.
    void _adChudanAll();
    void _adActiveAll();
    void _adStopAll();

    /// False in a build for a store's review (sinsa), whose screens show no ads.
    bool sinsaCheck() const { return true; }

    /// Null until `useInterAdMC`.
    std::shared_ptr<InterAdMC> interAdMC;
    /// How often the full-screen ad has been started; a home scene starts it while this is 0.
    int zengamenCnt = 0;

private:
    /// Screens run on under the interstitial, and a native ad of theirs could cover its close button for good.
    bool isUnderInterstitial(const AdSlot& slot) const;
    using Slots = std::vector<std::unique_ptr<AdSlot>>;

    Ad2& addPage(Slots& slots, const std::string& path, const std::string& query, Size size);

    const Context& context_;
    Container& root_;
    const std::unique_ptr<KoreaAD> koreaAD_;
    std::shared_ptr<Zengamen> jishaZengamen_;
    std::shared_ptr<Appjisha> jishaWall_;
    Slots adArr_;
    Slots unlisted_;
};

} // namespace lumo
