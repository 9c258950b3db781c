#pragma once

#include "platform/display/Drawable.h"
#include "promo/ExtensionChannel.h"

namespace lumo {

struct Platform;

/// The calls of the native sharing extension. Each gives its result, or the message of its failure.
/// Any status event from it is an order to quit, which is obeyed at once.
class TweetANE {
public:
    explicit TweetANE(const Platform& platform);

    std::string tweet_text(const std::string& text) { return channel_.call("tweet", {text}); }
    std::string tweet_img(const std::string& text, const PicturePtr& picture);

    std::string get_api_level() { return ask("api_level"); }
    /// The device's advertising id.
    std::string get_adid() { return ask("adid_get"); }
    std::string job_set(int milliseconds) { return job("job_set", milliseconds); }
    std::string cancel_job() { return job("job_cancel", 0); }

private:
    std::string ask(const std::string& question) { return channel_.call("adid_func", {question}); }
    std::string job(const std::string& order, int ms) { return channel_.call("job", {order, ms}); }

    ExtensionChannel channel_;
    Handle quitOrder_;
};

} // namespace lumo
