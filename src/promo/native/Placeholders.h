#pragma once

#include "platform/display/Clip.h"
#include "promo/native/AdXANE.h"

namespace lumo {

/// What a desktop shows where a phone has its native ads: two coloured panels, kept above everything else.
class Placeholders {
public:
    explicit Placeholders(Container& root);

    void showBanner(BannerPlace place);
    void hideBanner() { banner_->hide(); }
    void showRectangle(Point corner, double width);
    void hideRectangle() { rectangle_->hide(); }

private:
    void keepOnTop();

    Container& root_;
    const std::shared_ptr<Clip> banner_;
    const std::shared_ptr<Clip> rectangle_;
    Handle everyFrame_;
};

} // namespace lumo
