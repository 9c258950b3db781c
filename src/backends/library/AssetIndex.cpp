/*
 * Builds the map from asset names to files once, at construction, by scanning each root folder by
 * folder. The first root to supply a name keeps it, so the order of the scans decides which file
 * wins. Lookups then work on the maps alone, and readAsset reads the file that they give.
 */
#include "backends/library/AssetIndex.h"

#include "platform/ports/Library.h"

#include <array>
#include <fstream>
#include <sstream>

namespace lumo {
namespace {

namespace fs = std::filesystem;

struct Shelf {
    AssetKind kind;
    const char* folder;
    const char* extension;
};

constexpr std::array<Shelf, 4> shelves{{
    {AssetKind::clip, "clips", ".xml"},
    {AssetKind::picture, "pictures", ".svg"},
    {AssetKind::sound, "sounds", ".ogg"},
    {AssetKind::storyText, "story", ".txt"},
}};

} // namespace

AssetIndex::AssetIndex(const std::vector<fs::path>& overrides)
{
    for (const fs::path& root : overrides)
        scan(root);
    // Comes last, so shipped files fill only the names that no override has taken.
    scan(LUMO_SHIPPED_ASSETS);
}

const fs::path& AssetIndex::file(AssetKind kind, std::string_view name) const
{
    const auto found = all(kind).find(name);
    if (found != all(kind).end())
        return found->second;
    const Shelf& shelf = *std::ranges::find(shelves, kind, &Shelf::kind);
    throw AssetError("missing asset " + std::string(name) + shelf.extension + " in assets/" + shelf.folder);
}

void AssetIndex::scan(const fs::path& root)
{
    if (!fs::is_directory(root))
        throw AssetError("no assets folder at " + root.string());
    for (const auto& [kind, folder, extension] : shelves) {
        Files found;
        std::error_code absent;
        // With the error code, a folder that cannot be opened yields no files, so an override may
        // hold just some of the folders.
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder, absent)) {
            if (file.extension() != extension)
                continue;
            // "story/anna/greeting.txt" is named "anna/greeting"; for other kinds subfolders do
            // not count.
            const fs::path name
                = kind == AssetKind::storyText ? file.parent_path().filename() / file.stem() : file.stem();
            // Within one root a repeated name is an error: "clips/a/door.xml" and
            // "clips/b/door.xml" are both "door".
            if (const auto [other, isNew] = found.emplace(name.generic_string(), file); !isNew)
                throw AssetError(file.string() + " has the same name as " + other->second.string());
        }
        // merge leaves names already present as they are. The entry is made even when nothing was
        // found, which `all` needs, since its `at` throws for a missing kind.
        files_[kind].merge(found);
    }
}

std::string readAsset(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw AssetError("cannot read " + file.string());
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

} // namespace lumo
