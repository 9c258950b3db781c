#pragma once

#include <memory>
#include <string>

namespace lumo {

class Picture;
class TweetANE;
struct Platform;

/// Shares a text between the app's name and its store link: on Android through the sharing extension, and on
/// iOS and the desktop through a page in the browser, which cannot take a picture. A failure is not reported.
class MyTweet {
public:
    explicit MyTweet(const Platform& platform);
    ~MyTweet();

    void _send_for_image(const std::string& text, const std::shared_ptr<const Picture>& picture);
    void _send_for_movie(const std::string& text, const std::string& movieUrl);

private:
    std::string compose(const std::string& text) const;
    bool usesSharePage() const;
    void openSharePage(const std::string& message) const;

    const Platform& platform_;
    const std::unique_ptr<TweetANE> tweetANE_;
};

} // namespace lumo
