#pragma once

#include "frame/scene/SceneController.h"

namespace lumo {

/// A splash that gives way to the title's scene after two seconds. It is registered, but the game starts
/// without it.
class StartScene : public IFScene {
public:
    static constexpr const char* className = "StartScene";

    StartScene(const Context& context, SceneController& scenes, std::string titleClass)
        : IFScene(context.stage, className)
        , context_(context)
        , scenes_(scenes)
        , titleClass_(std::move(titleClass))
    {
        context.soundMaster.stopBGM();
    }

    void _start() override
    {
        loop_ = stage().enterFrame.connect([this] { play_loop(); });
    }
    void _remove() override { loop_.cancel(); }

    void play_loop() override
    {
        if (++frames_ == context_.app.fps * seconds)
            scenes_.toScene(titleClass_, InterAd::suppressed);
    }

private:
    static constexpr int seconds = 2;

    const Context& context_;
    SceneController& scenes_;
    std::string titleClass_;
    int frames_ = 0;
    Handle loop_;
};

} // namespace lumo
