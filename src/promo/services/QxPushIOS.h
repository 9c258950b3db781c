#pragma once

#include "platform/core/Signal.h"

#include <cstdint>
#include <string>

namespace lumo {

class TextField;
struct Platform;

/// Subscribes to remote notifications and sends the device's token to the push host. Nothing is stored or
/// tried again.
class QxPushIOS {
public:
    QxPushIOS(const Platform& platform, std::string app_id, std::string client_id, std::string domain);
    QxPushIOS(const QxPushIOS&) = delete;
    QxPushIOS& operator=(const QxPushIOS&) = delete;

    /// Goes through at most once a minute, and only when the app descriptor names a push environment.
    void _regist();
    /// Subscribes again, however recently it did; for an owner that wants a fresh token at every activation.
    void activateHandler();

    /// When set, it gets the diagnostics that otherwise go only to the trace.
    TextField* log = nullptr;

private:
    void sendToken(const std::string& token);
    void note(const std::string& line);

    const Platform& platform_;
    const std::string app_id_;
    const std::string client_id_;
    const std::string domain_;
    /// "production", "development", or empty for no environment.
    const std::string apn_div_;
    /// Unix seconds of the last registration.
    std::int64_t regDate_ = 0;
    std::vector<Handle> listeners_;
    std::vector<Handle> requests_;
};

} // namespace lumo
