#pragma once

#include "backends/library/AssetIndex.h"
#include "platform/display/Element.h"
#include "platform/ports/Library.h"

namespace lumo {

class ClipReader;

/// The library in the asset folders. Clips and pictures are read when first asked for, and kept.
class FileLibrary final : public Library {
public:
    explicit FileLibrary(const AssetIndex& assets);
    ~FileLibrary() override;

    const Element& clip(std::string_view symbol) override;
    PicturePtr findPicture(std::string_view name) override;
    std::string text(std::string_view holder, std::string_view field) override;

    /// Reads every clip and the size of every picture, so that a malformed one fails now, not in play, and
    /// keeps the clips as read.
    void preload();

private:
    const AssetIndex& assets_;
    std::unique_ptr<ClipReader> reader_;
    std::map<std::string, Element, std::less<>> clips_;
    std::map<std::string, PicturePtr, std::less<>> pictures_;
};

} // namespace lumo
