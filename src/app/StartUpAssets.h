#pragma once

namespace lumo {

struct Platform;

/// Throws AssetError when a sound, a story file, or a clip or picture of the first screens is missing or
/// malformed. Opening the save rewrites it, so this comes before that.
void checkStartUpAssets(const Platform& platform);

} // namespace lumo
