#pragma once

#include "platform/display/Clip.h"
#include "promo/overlays/JishaPage.h"

namespace lumo {

struct Context;

struct WallPictures {
    PicturePtr background;
    PicturePtr closeButton;
    PicturePtr title;
};

/// The app wall: a page of the publisher's apps that fills the display. It stays up until it is closed, even
/// when its page fails; the next opening then tries again.
class Appjisha : public Clip, JishaPage::Owner {
public:
    Appjisha(const Context& context, const WallPictures& pictures, std::function<void()> onClosed);

    void _start();
    void call_stop();
    void _chudan() { page_._chudan(); }
    void _onActive() { page_._onActive(); }
    void _remove();
    bool isUp() const { return page_.isStarted(); }

private:
    void _complete() override;
    void _error() override;
    void hideLoading();

    const std::function<void()> onClosed_;
    AdAppJisha page_;
    Clip& loading = clip("loading");
    Handle closeTap_;
};

} // namespace lumo
