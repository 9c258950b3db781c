#pragma once

#include "frame/scene/SceneController.h"
#include "story/GameContext.h"

namespace lumo {

class GameScene : public IFScene {
public:
    static constexpr const char* className = "GameScene";

    GameScene(const GameContext& game, SceneController&)
        : IFScene(game.stage, "StartScene")
    {
    }

    void _start() override { }
    void play_loop() override { }
    void _remove() override { }
};

} // namespace lumo
