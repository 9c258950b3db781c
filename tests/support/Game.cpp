#include "support/Game.h"

#include "app/GameScene.h"
#include "app/Main.h"

namespace lumo {

HeadlessHost::Setup shortStories(HeadlessHost::Setup setup)
{
    setup.assets.emplace_back(LUMO_TEST_FIXTURES "/short");
    return setup;
}

void Game::startAtHome(CharNo firstPartner, const SaveEdit& edit)
{
    start();
    saveGame().chooseFirstPartner(firstPartner);
    for (const Flag flag : {Flag::tutoFlg, Flag::pushFlg, Flag::fastTalkin, Flag::fastHensin})
        saveGame().set(flag);
    restartAtHome(edit);
}

void Game::restartAtHome(const SaveEdit& edit)
{
    restart(edit);
    passTitle();
}

void Game::passTitle()
{
    waitUntilGone("Loading");
    if (isShown("TitlePop"))
        tapAt({Stage::width / 2.0, Stage::height / 2.0});
    waitUntilGone("TitlePop");
}

GameScene& Game::home()
{
    auto* scene = dynamic_cast<GameScene*>(main().sceneController->getStartScene());
    if (!scene)
        throw std::runtime_error("no home scene has started");
    return *scene;
}

SaveGame& Game::saveGame()
{
    return main().save;
}

void Game::wait(double seconds)
{
    frames(static_cast<int>(seconds * Stage::nominalFrameRate));
}

void Game::waitFor(std::string_view pattern, int frameLimit)
{
    if (!untilShown(pattern, frameLimit))
        throw std::runtime_error(std::string(pattern) + " never showed");
}

void Game::waitUntilGone(std::string_view pattern, int frameLimit)
{
    if (!until([&] { return !isShown(pattern); }, frameLimit))
        throw std::runtime_error(std::string(pattern) + " never went");
}

} // namespace lumo
