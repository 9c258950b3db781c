/*
 * Sends two GET requests to the edition's API host, one to report the install and one to fetch the
 * trailer's address. The answers arrive later in callbacks, which write only when the response
 * succeeded.
 */
#include "promo/services/MyDB.h"

#include "frame/AppState.h"
#include "frame/save/SaveGame.h"
#include "frame/util/MyUtil.h"
#include "platform/Edition.h"
#include "platform/Platform.h"
#include "platform/ports/Device.h"
#include "platform/ports/Http.h"

namespace lumo {
namespace {

constexpr int largestRam = 99999;

/// The query begins with a random number, so that no cache answers in the server's place.
std::string uncachedUrl(const Platform& platform, const std::string& path, const std::string& query)
{
    // The path must not hold a query of its own, because the "?" is added here: a draw of 42 gives
    // "?ram=42&os=1" on iOS.
    const int ram = MyUtil::xGetRandom(platform.random, 1, largestRam);
    return MyUtil::httpUrl(platform.edition.apiHost, path + "?ram=" + std::to_string(ram) + "&" + query);
}

} // namespace

void MyDB::_install(const Platform& platform, SaveGame& save)
{
    const std::string url = uncachedUrl(platform, std::string("/install/") + appPrefix + "_install.php",
        platform.device.facts().isIOS() ? "os=1" : "os=2");
    // The callback keeps a reference to save, which must outlive the request. Whether a report is
    // still due is for the caller to check.
    request_ = platform.http.get(url, [&save](const HttpResponse& response) {
        if (response.succeeded())
            save.setOnce(Flag::install);
    });
}

void MyMovie::_get_movie_url(const Platform& platform)
{
    const std::string url
        = uncachedUrl(platform, "/api_v1/get_movie_urlstall.php", "app_id=" + std::to_string(appID));
    request_ = platform.http.get(url, [this](const HttpResponse& response) {
        if (response.succeeded())
            movie_url = response.body;
    });
}

} // namespace lumo
