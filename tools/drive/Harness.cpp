/*
 * Runs the app inside a host that outlives it: start builds Main, kill destroys it, and the other
 * ways of ending or restarting go through these two. main_ tells whether the app is up, and
 * lastSave_ stands in for its data while it is down. The exit watch kills the app after an event
 * once the device has an exit code.
 */
#include "drive/Harness.h"

#include "app/Main.h"

namespace lumo {

Harness::Harness()
    : Harness(Setup{})
{
}

Harness::Harness(const Setup& setup, Launch launch)
    : HeadlessHost(setup)
    , exitWatch_(afterEvent.connect([this] {
        if (device.exitCode)
            kill();
    }))
{
    if (launch == Launch::now)
        start();
}

Harness::~Harness()
{
    kill();
}

// NOLINTNEXTLINE(bugprone-exception-escape): the check takes this for the program's main.
Main& Harness::main()
{
    if (!main_)
        throw std::runtime_error("the app is not running");
    return *main_;
}

void Harness::start()
{
    if (main_)
        throw std::runtime_error("the app is already running");
    // A code left from the last run would make the exit watch kill the new app after its first
    // event.
    device.exitCode.reset();
    // An app that ended while suspended has left the stage standing still.
    stage.setFrameRate(Stage::nominalFrameRate);
    main_ = std::make_unique<Main>(platform());
}

void Harness::stop()
{
    exit();
    kill();
}

void Harness::kill()
{
    if (!main_)
        return;
    // The data belongs to the app, so it is copied before the reset destroys it.
    lastSave_ = save();
    stage.releaseRetired();
    main_.reset();
    stage.releaseRetired();
    stage.pointer().leave();
    stage.keyboard().focus(nullptr);
}

void Harness::restart(const SaveEdit& edit)
{
    stop();
    killAndRestart(edit);
}

void Harness::killAndRestart(const SaveEdit& edit)
{
    kill();
    if (edit)
        editSave(edit);
    start();
}

const Value& Harness::save() const
{
    return main_ ? main_->so.data() : lastSave_;
}

bool Harness::poke(std::string_view key, Value value)
{
    MyFileObject& store = main().so;
    store.data().slot(key) = std::move(value);
    return store.flush();
}

void Harness::editSave(const SaveEdit& edit)
{
    if (main_)
        throw std::runtime_error("the running app would overwrite the edited save");
    SaveStores stores(storage);
    MyFileObject& store = stores.getLocal(appPrefix);
    edit(store.data());
    if (!store.flush())
        throw std::runtime_error("the edited save could not be written");
    // This lets save give the edited data even before the next start.
    lastSave_ = store.data();
}

} // namespace lumo
