#pragma once

#include "app/Main.h"
#include "support/Game.h"

#include <gmock/gmock.h>

namespace lumo {

/// The game with a server for all its hosts, or with none, and what a test of its ads looks at.
class OnlineGame : public Game {
public:
    explicit OnlineGame(const std::string& host = "", DeviceProfile profile = DeviceProfile::desktop,
        Size screen = defaultPhoneScreen)
        : Game(shortStories({.device = profile, .screen = screen}))
    {
        edition.apiHost = edition.pushHost = edition.publisherHost = host;
    }

    AdManager& adManager() { return main().adManager; }
    const AdSlots& ads() { return main().ads; }

    /// Where web views show on the stage.
    std::vector<Rect> pages() const
    {
        std::vector<Rect> places;
        for (const auto& node : stage.nativeLayer().children()) {
            if (node->label() == "WebView" && node->y() > -Stage::height)
                places.push_back(node->stageBounds());
        }
        return places;
    }

    /// Takes the recorded requests, and gives those that hold the text.
    std::vector<std::string> requests(std::string_view text) { return holding(EventKind::http, text); }

    /// Takes the recorded extension calls, and gives those that hold the text, without the extension's id.
    std::vector<std::string> calls(std::string_view text = "")
    {
        std::vector<std::string> found = holding(EventKind::extension, text);
        for (std::string& call : found)
            call.erase(0, call.find(' ') + 1);
        return found;
    }

    void leaveFor(double seconds)
    {
        suspend();
        away(seconds);
        resume();
    }

private:
    std::vector<std::string> holding(EventKind kind, std::string_view text)
    {
        std::vector<std::string> found = events(kind);
        std::erase_if(found, [&](const std::string& what) { return what.find(text) == std::string::npos; });
        return found;
    }
};

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

/// Matches an address on the host that is `path` followed by a number and then by `rest`.
MATCHER_P3(IsUrl, host, path, rest, "")
{
    const std::string start = "http://" + std::string(host) + path;
    const std::size_t end = std::min(arg.find_first_not_of("0123456789", start.size()), arg.size());
    return arg.starts_with(start) && end > start.size() && arg.substr(end) == rest;
}

} // namespace lumo
