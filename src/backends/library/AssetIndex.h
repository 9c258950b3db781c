#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumo {

enum class AssetKind { clip, picture, sound, storyText };

/// Knows the file of every asset. A story text's name is "holder/field"; any other's is its linkage name.
class AssetIndex {
public:
    using Files = std::map<std::string, std::filesystem::path, std::less<>>;

    /// The `overrides` are searched before the shipped assets, file by file.
    explicit AssetIndex(const std::vector<std::filesystem::path>& overrides = {});

    const Files& all(AssetKind kind) const { return files_.at(kind); }
    /// Throws AssetError when there is no such asset.
    const std::filesystem::path& file(AssetKind kind, std::string_view name) const;

private:
    void scan(const std::filesystem::path& root);

    std::map<AssetKind, Files> files_;
};

/// A whole file; throws AssetError when it cannot be read.
std::string readAsset(const std::filesystem::path& file);

} // namespace lumo
