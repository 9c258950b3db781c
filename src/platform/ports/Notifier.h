#pragma once

#include "platform/ports/Extension.h"

namespace lumo {

/// The system's remote notifications.
class Notifier {
public:
    virtual ~Notifier() = default;

    virtual bool isSupported() const = 0;
    /// Asks for permission; the token follows later.
    virtual void subscribe() = 0;

    Signal<const std::string&> token;
    Signal<> notification;
    Signal<const StatusEvent&> status;
};

} // namespace lumo
