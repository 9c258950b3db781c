/*
 * Asks the platform for a push token and passes it to the push host. _regist and activateHandler
 * only subscribe; the token comes back through the notifier's signal, and sendToken then makes the
 * request. An empty apn_div_ turns all of this off, since the constructor then connects no
 * listener.
 */
#include "promo/services/QxPushIOS.h"

#include "frame/util/MyUtil.h"
#include "platform/Edition.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "platform/core/Trace.h"
#include "platform/core/Unicode.h"
#include "platform/display/TextField.h"
#include "platform/ports/Http.h"
#include "platform/ports/Notifier.h"

namespace lumo {
namespace {

constexpr int throttleSeconds = 60;

/// The push environment that the descriptor names outside a comment; production wins over development.
std::string environmentOf(std::string descriptor)
{
    // Without blanks, a value commented out on its own always reads
    // "<!--<string>production</string>-->" and can be cut as one piece. With that followed by a
    // live development value, the result is "development". A value inside a longer comment still
    // counts.
    for (const char* blank : {"\n", "\r", "\t", " ", "\u3000"})
        descriptor = MyUtil::xReplace(descriptor, blank, "");
    for (const char* environment : {"production", "development"}) {
        const std::string value = std::string("<string>") + environment + "</string>";
        if (MyUtil::xReplace(descriptor, "<!--" + value + "-->", "").find(value) != std::string::npos)
            return environment;
    }
    return {};
}

} // namespace

QxPushIOS::QxPushIOS(const Platform& platform, std::string app_id, std::string client_id, std::string domain)
    : platform_(platform)
    , app_id_(std::move(app_id))
    , client_id_(std::move(client_id))
    , domain_(std::move(domain))
    , apn_div_(environmentOf(platform.edition.appDescriptor))
{
    if (apn_div_.empty()) {
        // log is still null at this point, so this line reaches only the trace.
        note("ERROR:app.xml");
        return;
    }
    Notifier& notifier = platform.notifier;
    listeners_.push_back(notifier.token.connect([this](const std::string& token) { sendToken(token); }));
    listeners_.push_back(notifier.notification.connect([this] { note("\n notification"); }));
    listeners_.push_back(notifier.status.connect(
        [this](const StatusEvent& event) { note("\n statusHandler " + event.level + " " + event.code); }));
}

void QxPushIOS::_regist()
{
    const std::int64_t now = platform_.stage.clock().unixSeconds();
    // A call 59 seconds after the last registration is turned away, and one at 60 goes through. A
    // refused call leaves regDate_ as it was, so repeated calls do not extend the wait.
    if (now - regDate_ < throttleSeconds) {
        note("\n _reggistZUMI" + std::to_string(now - regDate_));
        return;
    }
    // The time is set before the checks below, so a call that they stop uses up the minute too.
    regDate_ = now;
    note("\n _regist");
    if (apn_div_.empty())
        return;
    if (!platform_.notifier.isSupported()) {
        note("\n Remote Notifications not supported on this Platform !");
        return;
    }
    note("\n Remote Notifications OK !");
    platform_.notifier.subscribe();
}

void QxPushIOS::activateHandler()
{
    note("\n activateHandler");
    if (!apn_div_.empty() && platform_.notifier.isSupported())
        platform_.notifier.subscribe();
}

void QxPushIOS::sendToken(const std::string& token)
{
    note("\n tokenHandler " + token);
    const std::string url = MyUtil::httpUrl(domain_,
        "/APN/regist.php?registration_id=" + percentEncode(token) + "&app_id=" + percentEncode(app_id_)
            + "&client_id=" + percentEncode(client_id_) + "&apn_div=" + apn_div_);
    // Each handle is kept, so a second token does not replace the handle of the first request. A
    // status of 0 means that the error text is noted instead.
    requests_.push_back(platform_.http.get(url, [this](const HttpResponse& response) {
        note("\n token request: " + (response.status ? std::to_string(response.status) : response.error));
    }));
}

void QxPushIOS::note(const std::string& line)
{
    trace("push: " + MyUtil::trim(line));
    if (log)
        log->setText(log->text() + line + "\n");
}

} // namespace lumo
