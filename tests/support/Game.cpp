/*
 * Turns the steps that tests share into taps, key presses and frames on the harness, and writes to
 * the save directly only to start a test past the first run. Longer steps are built from shorter
 * ones, each leaving the screen that the next expects. The waits beneath them run frames until a
 * condition holds and throw at a frame limit, so a screen that fails to come stops the test there.
 */
#include "support/Game.h"

#include "app/GameScene.h"
#include "app/Main.h"
#include "platform/display/TextField.h"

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
    // The partner and flags were set while the app was running, so it is started again to begin
    // from them.
    restartAtHome(edit);
}

void Game::restartAtHome(const SaveEdit& edit)
{
    restart(edit);
    passTitle();
}

void Game::passCovers()
{
    waitUntilGone("Loading");
    waitUntilGone("Zengamen/loading");
    // The ad may not come, so it is looked for once, not awaited, and only after both loading
    // screens have gone.
    if (isShown("Zengamen"))
        tap("Zengamen/close_btn");
}

void Game::passTitle()
{
    passCovers();
    if (isShown("TitlePop"))
        tapAt({Stage::width / 2.0, Stage::height / 2.0});
    waitUntilGone("TitlePop");
}

void Game::playFirstRun(CharNo firstPartner, std::string_view name)
{
    start();
    passTutorial();
    chooseFirstPartner(firstPartner);
    giveName(name);
    passTitle();
}

void Game::passTutorial()
{
    passCovers();
    // Works for any number of pages: each pass waits for either button, and the ok button ends the
    // loop before another tap on next.
    while (until([this] { return isShown("TutoPop/next_btn") || isShown("TutoPop/ok_btn"); }, 1000)
        && !isShown("TutoPop/ok_btn"))
        tap("TutoPop/next_btn");
    tap("TutoPop/ok_btn");
    waitUntilGone("TutoPop");
}

void Game::chooseFirstPartner(CharNo c)
{
    auto rows = clip("FastSelect/_container").children();
    // The rows are a copy, so dropping the other children leaves the display list alone. Character
    // 1 is then rows[0], and at() throws for a number without a row.
    std::erase_if(rows, [](const auto& child) { return child->symbol() != "selectMC"; });
    // A function rather than a value, because the fling below moves the row and its place must be
    // read again for the tap.
    const auto centre = [&] { return rows.at(static_cast<std::size_t>(c - 1))->stageBounds().centre(); };
    if (centre().y > Stage::height) {
        // A fling to the end of the list.
        stage.pointer().press({320, 700});
        stage.pointer().move({320, 620});
        stage.pointer().release({320, 620});
        wait(4);
    }
    tapAt(centre());
    waitFor("profileBox/yes_btn");
    tap("profileBox/yes_btn");
    wait(1);
    tap("saisyuPop/yes_btn");
    wait(1);
}

void Game::giveName(std::string_view name)
{
    retype(name);
    tap("Prof_pop/yes_btn");
    waitUntilGone("Prof_pop");
}

void Game::retype(std::string_view text)
{
    const TextField* field = stage.keyboard().focused();
    if (!field)
        throw std::runtime_error("no field has the focus");
    while (!field->text().empty())
        stage.keyboard().backspace();
    stage.keyboard().type(text);
}

void Game::readToTheEnd()
{
    while (!isShown("GameOverPop")) {
        waitFor("next_mark");
        tap("touchArea");
    }
}

void Game::closeTheCard()
{
    waitForFrame("GameOverPop/back_btn", 30);
    tap("GameOverPop/back_btn");
    waitUntilGone("GameOverPop");
}

void Game::takeTheFragment()
{
    waitForFrame("kakeraDialog/haikei", 124);
    tap("kakeraDialog/yes_btn");
    wait(1);
}

void Game::closeInterstitial()
{
    if (isShown("InterAdMC"))
        tap("InterAdMC/close_btn");
}

GameScene& Game::home()
{
    // The cast gives null both for no scene and for a scene of another type, so either one throws.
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
    // The cast drops part of a frame: at 32 frames a second, 0.6 seconds make 19.2 and run 19.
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

void Game::waitForFrame(std::string_view pattern, int frame)
{
    // Compares for equality, so a clip already past the frame must come round to it again within
    // the limit.
    if (!until([&] { return clip(pattern).currentFrame() == frame; }, 1000))
        throw std::runtime_error(std::string(pattern) + " never showed frame " + std::to_string(frame));
}

} // namespace lumo
