#pragma once

#include "backends/cairo/CairoArt.h"
#include "platform/ports/TextShaper.h"

namespace lumo {

/// The one font family of the game.
inline constexpr const char* gameFontFamily = "Noto Sans CJK KR";

/// Sets text with Pango, in points and without hinting, so that a layout is the same on every screen.
class PangoShaper final : public TextShaper {
public:
    PangoShaper();
    ~PangoShaper() override;

    /// Equal requests share one layout for as long as somebody holds it.
    std::shared_ptr<const TextLayout> shape(
        const std::vector<TextRun>& runs, const TextStyle& style, std::optional<double> maxWidth) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace lumo
