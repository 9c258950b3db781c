// lumo-page-painter URL WIDTH HEIGHT MILLISECONDS
//
// Reads the HTML of a page from standard input, fetches its style sheets and pictures, and writes the painted
// page to standard output. The game's web view starts one for each page.

#include "backends/litehtml/PageLayout.h"

#include <csignal>
#include <iostream>
#include <sstream>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;

void limit(int resource, rlim_t most)
{
    const rlimit both{most, most};
    setrlimit(resource, &both);
}

/// Has the system end this process when a page asks too much of it.
void confine(milliseconds time)
{
    limit(RLIMIT_CORE, 0);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) // The sanitizers reserve terabytes.
    constexpr rlim_t mostMemory = 384 << 20;
    limit(RLIMIT_DATA, mostMemory);
#endif
    // The game's frames come first.
    constexpr int lowerPriority = 5;
    setpriority(PRIO_PROCESS, 0, getpriority(PRIO_PROCESS, 0) + lowerPriority);

    // How signals are handled is inherited from whoever started the game.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    std::signal(SIGALRM, SIG_DFL);
    const itimerval alarm{{}, {time.count() / 1000, time.count() % 1000 * 1000}};
    setitimer(ITIMER_REAL, &alarm, nullptr);
}

} // namespace

int main(int argc, char** argv)
try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() != 4) {
        std::cerr << "usage: lumo-page-painter URL WIDTH HEIGHT MILLISECONDS < page.html > page.bin\n";
        return EXIT_FAILURE;
    }
    const milliseconds time(std::stoi(arguments[3]));
    confine(time);

    std::ostringstream html;
    html << std::cin.rdbuf();
    // What has not arrived after half of the time is left out, so that the rest can still be painted.
    lumo::PageResources resources(time / 2);
    lumo::PageLayout layout(
        {arguments[0], html.str()}, {std::stod(arguments[1]), std::stod(arguments[2])}, resources);
    // Nobody waits for the document to be taken apart.
    std::_Exit(layout.paint().write(stdout) ? EXIT_SUCCESS : EXIT_FAILURE);
} catch (const std::exception& failure) {
    std::cerr << "lumo-page-painter: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
