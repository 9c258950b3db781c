#pragma once

#include "backends/native/StandInExtension.h"
#include "platform/display/Clip.h"

#include <optional>

namespace lumo {

/// Stands in for the ad network's library: it draws a labelled panel where each ad would be.
class AdExtension final : public StandInExtension {
public:
    static constexpr std::string_view id = "ane.tamborvale.adx.AdXANE";

    explicit AdExtension(Stage& stage);
    ~AdExtension() override;

private:
    enum class BannerPlace { top, bottom };

    /// What "init" told of the device.
    struct Setup {
        Rect display;
        BannerPlace bannerPlace;
    };

    std::string answer(std::string_view function, const ExtensionArguments& arguments) override;
    void init(const ExtensionArguments& arguments);
    void startBanner();
    void startRectangle(Point corner, double width);
    const Setup& setup() const;
    /// Takes the panel down and, given a symbol, puts a new one up.
    void replace(Clip*& panel, std::optional<std::string_view> symbol);

    Stage& stage_;
    std::optional<Setup> setup_;
    Clip* banner_ = nullptr;
    Clip* rectangle_ = nullptr;
};

} // namespace lumo
