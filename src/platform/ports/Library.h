#pragma once

#include "platform/display/Drawable.h"

#include <stdexcept>
#include <string_view>

namespace lumo {

struct Element;

/// A missing or malformed asset; the message names the file and the name.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The app's assets, by linkage name.
class Library {
public:
    virtual ~Library() = default;

    /// A clip's description, which lives as long as the library.
    virtual const Element& clip(std::string_view symbol) = 0;
    /// Null when the library has no such picture.
    virtual PicturePtr findPicture(std::string_view name) = 0;
    /// One text field of a story's holder ("ST1", "texts"), its line breaks as carriage returns.
    virtual std::string text(std::string_view holder, std::string_view field) = 0;

    PicturePtr picture(std::string_view name)
    {
        if (PicturePtr found = findPicture(name))
            return found;
        throw AssetError("missing picture " + std::string(name) + ".svg");
    }
};

} // namespace lumo
