#pragma once

#include "platform/ports/Device.h"
#include "platform/ports/Notifier.h"

#include <filesystem>

namespace lumo {

class Stage;

/// The extensions of the phone profiles; a desktop has none.
class StandInExtensions final : public ExtensionFactory {
public:
    StandInExtensions(Stage& stage, const DeviceFacts& device, std::filesystem::path dataDir);

    std::unique_ptr<Extension> create(std::string_view extensionId) override;

    /// Every call to one of them: the extension's id, a space and the call.
    Signal<const std::string&> called;

private:
    Stage& stage_;
    bool isPhone_;
    std::filesystem::path dataDir_;
    std::vector<Handle> listeners_;
};

/// On the phone profiles, permission is always given and a token follows shortly. No notification ever comes.
class StandInNotifier final : public Notifier {
public:
    StandInNotifier(Stage& stage, const DeviceFacts& device);

    bool isSupported() const override { return isPhone_; }
    void subscribe() override;

private:
    Stage& stage_;
    bool isPhone_;
    Handle pendingToken_;
};

} // namespace lumo
