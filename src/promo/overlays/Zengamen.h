#pragma once

#include "platform/display/Clip.h"
#include "promo/overlays/JishaPage.h"

namespace lumo {

/// The publisher's full-screen (zengamen) ad: a page in a frame (waku) over a dimmed backdrop (haikei). It
/// gives up when its first page is slow, and after a failure it is not shown again in this run.
class Zengamen : public Clip, JishaPage::Owner {
public:
    /// Where the close button stands.
    enum class Frame { buttonAbove = 1, buttonBelow };

    /// `onGone` follows a close, and a failure that comes after the start.
    Zengamen(const Platform& platform, Container& root, std::function<void()> onGone,
        Frame frame = Frame::buttonAbove);

    void set_alpha(double alpha = 0.6) { child("haikei").setAlpha(alpha); }
    void _start();
    void call_zengamen_stop();
    void _chudan() { page_._chudan(); }
    void _onActive() { page_._onActive(); }
    void _remove();
    bool isUp() const { return page_.isStarted(); }

private:
    enum class Stat { untried, hasLoaded, hasFailed };

    void _complete() override;
    void _error() override;
    void onLoadLimit();
    void giveUp();
    void takeDown();

    Container& root_;
    const std::function<void()> onGone_;
    AdZengamen page_;
    Clip& ad_waku = clip("ad_waku");
    Clip& loading = clip("loading");
    Stat stat_ = Stat::untried;
    Handle loadLimit_;
    Handle closeTap_;
};

} // namespace lumo
