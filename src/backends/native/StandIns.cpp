/*
 * Makes the phone's extensions and plays its notification service. Calls to each extension made
 * here are gathered into the factory's one signal, and on a desktop the factory gives null and
 * subscribing does nothing.
 */
#include "backends/native/StandIns.h"

#include "backends/native/AdExtension.h"
#include "backends/native/ShareExtension.h"
#include "platform/Stage.h"

namespace lumo {
namespace {

constexpr double tokenDelayMs = 500;
constexpr const char* deviceToken = "6c756d6f2d7374616e642d696e2d6465766963652d746f6b656e2d3030303031";

} // namespace

StandInExtensions::StandInExtensions(Stage& stage, const DeviceFacts& device, std::filesystem::path dataDir)
    : stage_(stage)
    , isPhone_(!device.isDesktop())
    , dataDir_(std::move(dataDir))
{
}

std::unique_ptr<Extension> StandInExtensions::create(std::string_view extensionId)
{
    std::unique_ptr<StandInExtension> extension;
    if (isPhone_ && extensionId == AdExtension::id)
        extension = std::make_unique<AdExtension>(stage_);
    else if (isPhone_ && extensionId == ShareExtension::id)
        extension = std::make_unique<ShareExtension>(dataDir_);
    else
        return nullptr;

    // The id is copied into the callback because the view may not outlast this call. The callback
    // also uses the factory itself, which keeps the connection's handle.
    listeners_.push_back(extension->called.connect(
        [this, id = std::string(extensionId)](const std::string& call) { called.emit(id + " " + call); }));
    return extension;
}

StandInNotifier::StandInNotifier(Stage& stage, const DeviceFacts& device)
    : stage_(stage)
    , isPhone_(!device.isDesktop())
{
}

void StandInNotifier::subscribe()
{
    // The token comes from a stage timer, 500 ms on, and not from within subscribe.
    if (isSupported())
        pendingToken_ = stage_.timers().after(tokenDelayMs, [this] { token.emit(deviceToken); });
}

} // namespace lumo
