#pragma once

#include "backends/headless/HeadlessHost.h"

namespace lumo {

class Main;

/// The real app on a headless host. The clock, the files and the recorded events last through restarts.
class Harness : public HeadlessHost {
public:
    enum class Launch { now, later };
    using SaveEdit = std::function<void(Value& data)>;

    Harness();
    explicit Harness(const Setup& setup, Launch launch = Launch::now);
    ~Harness();

    /// False before the start, and once the app was stopped or has asked the device to exit.
    bool isRunning() const { return main_ != nullptr; }
    /// Throws std::runtime_error when the app is not running.
    Main& main();

    void start();
    /// Closes the app as a player does, with the exiting event.
    void stop();
    /// Ends the app as the system may, without a word: only what it has flushed survives.
    void kill();
    /// Stop or kill, change the save if asked to, and start again.
    void restart(const SaveEdit& edit = {});
    void killAndRestart(const SaveEdit& edit = {});

    /// The store's live data; while the app is down, the data as it last stood.
    const Value& save() const;
    /// Sets one key of the running app's save and gives the result of flushing it.
    bool poke(std::string_view key, Value value);
    /// Changes the save on disk while the app is down. Before the first start the data is empty.
    void editSave(const SaveEdit& edit);

private:
    std::unique_ptr<Main> main_;
    Value lastSave_;
    Handle exitWatch_;
};

} // namespace lumo
