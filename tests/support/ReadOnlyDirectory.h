#pragma once

#include <filesystem>

namespace lumo {

/// Takes the right to write in a directory away while it lives, from this thread. Root writes through the
/// permissions, so root's thread also gives up the capability that lets it; its other threads keep it.
class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(std::filesystem::path directory);
    ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
    ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;
    ~ReadOnlyDirectory();

    /// False when a file can still be made there, as on a file system that ignores permissions.
    bool isReadOnly() const;

private:
    std::filesystem::path directory_;
    std::filesystem::perms formerPermissions_;
    bool hasDroppedOverride_ = false;
};

} // namespace lumo
