/*
 * Puts a message together and sends it by one of two routes, chosen on each call from the device's
 * facts. Both senders go through compose, so the app name and store link are present on either
 * route; a movie's address follows them after a blank line.
 */
#include "promo/MyTweet.h"

#include "frame/util/MyUtil.h"
#include "platform/Edition.h"
#include "platform/Platform.h"
#include "platform/core/Unicode.h"
#include "platform/ports/Device.h"
#include "promo/services/TweetANE.h"

namespace lumo {

MyTweet::MyTweet(const Platform& platform)
    : platform_(platform)
    , tweetANE_(std::make_unique<TweetANE>(platform))
{
}

MyTweet::~MyTweet() = default;

void MyTweet::_send_for_image(const std::string& text, const PicturePtr& picture)
{
    if (usesSharePage())
        openSharePage(compose(text));
    else
        tweetANE_->tweet_img(compose(text), picture);
}

void MyTweet::_send_for_movie(const std::string& text, const std::string& movieUrl)
{
    const std::string message = compose(text) + "\n\n" + movieUrl;
    if (usesSharePage())
        openSharePage(message);
    else
        tweetANE_->tweet_text(message);
}

std::string MyTweet::compose(const std::string& text) const
{
    return platform_.edition.appName + "\n" + text + "\nGooglePlay: " + MyUtil::storeLink(platform_);
}

bool MyTweet::usesSharePage() const
{
    const DeviceFacts& device = platform_.device.facts();
    return device.isIOS() || device.isDesktop();
}

void MyTweet::openSharePage(const std::string& message) const
{
    // The message holds line breaks and links, so it is encoded to stay one query value; a bare &
    // would end in_msg early.
    MyUtil::webOpen(platform_,
        MyUtil::httpUrl(platform_.edition.apiHost, "/api_v1/tw_common.php?in_msg=" + percentEncode(message)));
}

} // namespace lumo
