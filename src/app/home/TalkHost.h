#pragma once

#include "platform/Tween.h"
#include "story/talk/TalkScene.h"

namespace lumo {

class GameScene;

/// Slides the talk screen in over the talk list and out again, and answers its calls.
class TalkHost : TalkScene::Owner {
public:
    explicit TalkHost(GameScene& scene);

    /// Opens a character's talk; false while a slide is running.
    bool _tapList(CharNo c);
    /// Whether that character's talk is the open screen.
    bool isShowing(CharNo c) const;
    /// Leaves the talk screen, if it is open, without a sound.
    void _back();
    void _loop();
    /// The home scene is being left.
    void _remove();

private:
    void call_talkScene(CharNo c);
    void slide(double screenX, double listX, std::function<void()> onComplete);
    bool isOpen() const;

    void openProfile(CharNo c) override;
    void _tapPhoto(Point from, PicturePtr photo) override;
    bool isDispTalkSceneBadge(CharNo c) const override;
    void onCloseTweenMotion() override;
    void onJudgementShown() override;
    void setGameOver2(CharNo c) override;
    void setEnding(CharNo c, Ending ending) override;
    void reset_check(CharNo c) override;

    GameScene& scene_;
    TalkScene* talkGamen = nullptr;
    Tween slide_;
};

} // namespace lumo
