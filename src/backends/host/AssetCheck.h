#pragma once

namespace lumo {

class AssetIndex;
class Audio;
class FileLibrary;

/// Reads every clip, picture, sound header and story text, so that a bad one stops the game before it has
/// opened the save and not in the middle of play. Throws AssetError.
void checkAssets(const AssetIndex& assets, FileLibrary& library, Audio& audio);

} // namespace lumo
