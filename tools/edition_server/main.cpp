/*
 * Runs an edition server until a signal asks it to end. The address is printed once the server
 * accepts connections. The signal is awaited, not handled, so main returns normally and destroys
 * the server on the way out. A failure goes to standard error with a failing exit code.
 */
#include "edition_server/EditionServer.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

int main(int argc, char** argv)
try {
    int port = lumo::EditionServer::anyFreePort;
    CLI::App options("Serves the pages of a Lumo edition on this machine, and prints its address first.");
    options.add_option("--port", port, "The port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535));
    CLI11_PARSE(options, argc, argv);

    // They are blocked before the server's threads start, so that only the wait below takes them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const lumo::EditionServer server(port);
    // std::endl flushes, so a program reading this through a pipe gets the address at once.
    std::cout << server.host() << std::endl;
    int received = 0;
    sigwait(&endings, &received);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "lumo-edition-server: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
