#pragma once

#include "backends/native/StandInExtension.h"

#include <filesystem>

namespace lumo {

/// Stands in for the device's share sheet: the latest share is left in a folder as share.txt and share.png.
class ShareExtension final : public StandInExtension {
public:
    static constexpr std::string_view id = "ane.tamborvale.tweet.TweetANE";

    explicit ShareExtension(std::filesystem::path folder)
        : folder_(std::move(folder))
    {
    }

private:
    std::string answer(std::string_view function, const ExtensionArguments& arguments) override;
    void share(const ExtensionArguments& arguments) const;

    std::filesystem::path folder_;
};

} // namespace lumo
