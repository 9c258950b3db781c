/*
 * Preloads the library, then has the audio verify each sound and reads each story text; the first
 * failure ends the check.
 */
#include "backends/host/AssetCheck.h"

#include "backends/library/FileLibrary.h"
#include "platform/core/Unicode.h"
#include "platform/ports/Audio.h"

namespace lumo {

void checkAssets(const AssetIndex& assets, FileLibrary& library, Audio& audio)
{
    library.preload();
    for (const auto& [symbol, file] : assets.all(AssetKind::sound))
        audio.verify(symbol);
    for (const auto& [name, file] : assets.all(AssetKind::storyText)) {
        // A text passes only if validUtf8 gives it back unchanged.
        if (const std::string text = readAsset(file); validUtf8(text) != text)
            throw AssetError(file.string() + ": not UTF-8 text");
    }
}

} // namespace lumo
