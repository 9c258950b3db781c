/*
 * Sets up a harness from the program's options and answers standard input line by line until it
 * ends. The app starts late so that the assets are checked first, and the device's exit code, if
 * one is set, becomes the program's.
 */
#include "backends/host/AssetCheck.h"
#include "backends/host/RunProgram.h"
#include "drive/Driver.h"
#include "drive/Harness.h"

#include <iostream>

namespace lumo {
namespace {

int run(const Options& options)
{
    Harness::Setup setup{.device = options.device,
        .screen = options.screen,
        .dataDir = options.dataDir,
        .assets = options.assets,
        .edition = options.edition};
    if (options.present) {
        setup.pictures = PictureWait::briefly;
        setup.presentsEveryFrame = true;
    }
    setup.seed = options.seed.value_or(setup.seed);
    setup.startMs = options.startMs.value_or(setup.startMs);

    Harness game(setup, Harness::Launch::later);
    checkAssets(game.assets, game.library, game.audio);
    game.start();
    // Each answer is flushed, so a caller that waits for it before sending the next line is not
    // left hanging.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << drive(game, line) << std::endl;
    game.stop();
    return game.device.exitCode.value_or(EXIT_SUCCESS);
}

} // namespace
} // namespace lumo

int main(int argc, char** argv)
{
    return lumo::runProgram(lumo::Program::driver, argc, argv, lumo::run);
}
