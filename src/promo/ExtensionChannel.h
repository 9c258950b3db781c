#pragma once

#include "platform/core/Trace.h"
#include "platform/ports/Extension.h"

#include <stdexcept>

namespace lumo {

/// A native extension that the game can do without: it may be missing, and its calls may fail.
class ExtensionChannel {
public:
    ExtensionChannel(ExtensionFactory& factory, std::string_view extensionId)
        : id_(extensionId)
        , extension_(factory.create(extensionId))
    {
    }

    /// The function's result, or the message of its failure.
    std::string call(std::string_view function, const std::vector<ExtensionArgument>& arguments = {})
    {
        const std::string what = id_ + " " + std::string(function);
        trace(what);
        try {
            if (!extension_)
                throw std::runtime_error("the extension is missing");
            return extension_->call(function, arguments);
        } catch (const std::exception& error) {
            trace(what + " failed: " + error.what());
            return error.what();
        }
    }

    Handle onStatus(std::function<void(const StatusEvent&)> listener)
    {
        return extension_ ? extension_->status.connect(std::move(listener)) : Handle();
    }

private:
    const std::string id_;
    const std::unique_ptr<Extension> extension_;
};

} // namespace lumo
