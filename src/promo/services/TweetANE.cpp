/*
 * Passes text, pictures and small orders to the native extension over one channel and returns its
 * answers as strings. The constructor connects the quit order before it sends the first request.
 */
#include "promo/services/TweetANE.h"

#include "platform/Platform.h"
#include "platform/ports/Device.h"

namespace lumo {

TweetANE::TweetANE(const Platform& platform)
    : channel_(platform.extensions, "ane.tamborvale.tweet.TweetANE")
    , quitOrder_(channel_.onStatus([&device = platform.device](const StatusEvent&) {
        trace("the native side ordered the app to end");
        device.exit(0);
    }))
{
    ask("adid_init");
}

std::string TweetANE::tweet_img(const std::string& text, const PicturePtr& picture)
{
    if (!picture)
        return "there is no picture";
    // An exception while the picture is measured, encoded or sent becomes the returned text, so
    // the caller sees a failure only as a message.
    try {
        const Size size = picture->size();
        return channel_.call("tweet",
            {text, picture->encodePng(), static_cast<int>(size.width), static_cast<int>(size.height),
                std::string("png")});
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace lumo
