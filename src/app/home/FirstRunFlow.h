#pragma once

namespace lumo {

class GameScene;

/// Hosts the title and, on the first run, the tutorial, the first partner, the name and the push notice.
class FirstRunFlow {
public:
    explicit FirstRunFlow(GameScene& scene)
        : scene_(scene)
    {
    }

    void openTitlePop() { }
    /// Opens the tutorial on the first run, and sets the title playing on any other.
    void start() { }
    /// Asks for a new name, from the settings.
    void openProfPop2() { }

    bool hasTitle() const { return false; }
    bool hasPushNotice() const { return false; }
    /// One frame of the title, which is held while the first run or the full-screen ad covers it.
    void loopTitle() { }
    void loopPopUps() { }
    /// The home scene is being left.
    void _remove() { }

private:
    GameScene& scene_;
};

} // namespace lumo
