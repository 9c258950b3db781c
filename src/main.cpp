/*
 * Runs the game on an SDL host; the app, built after the host, is destroyed before it.
 */
#include "app/Main.h"
#include "backends/host/RunProgram.h"
#include "backends/sdl/SdlHost.h"

int main(int argc, char** argv)
{
    using namespace lumo;
    return runProgram(Program::game, argc, argv, [](const Options& options) {
        SdlHost host(options);
        Main app(host.platform());
        return host.run();
    });
}
