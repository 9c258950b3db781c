#pragma once

#include "screens/first_run/Prof_pop2.h"

namespace lumo {

class GameScene;

/// Hosts the settings' name pop-up and the kana keyboard; each is built on its first use and kept.
class NameChange : public KanaKeyboardHost, Prof_pop2::Owner {
public:
    explicit NameChange(GameScene& scene)
        : scene_(scene)
    {
    }

    /// `onAccepted` runs as the pop-up begins to close.
    void openProfPop2(std::function<void()> onAccepted);
    void _loop();

private:
    void closeProfPop2() override;
    bool isKanaKeyboardActive() const override;
    Input_Pop& raisedKanaKeyboard() override;

    GameScene& scene_;
    Prof_pop2* prof_pop2 = nullptr;
    Input_Pop* name_pop = nullptr;
    std::function<void()> onAccepted_;
};

} // namespace lumo
