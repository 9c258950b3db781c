#pragma once

#include <filesystem>
#include <stdexcept>

namespace lumo {

/// Another process, or another part of this one, already holds the directory.
class DirectoryInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An exclusive hold on a directory for as long as this object lives, so that two games never write the same
/// save. The system lets go of it when the process ends, however it ends, so a killed game leaves nothing
/// behind.
class DirectoryLock {
public:
    /// Makes the directory if it is missing. Throws DirectoryInUse, having changed nothing, when another holds
    /// it. Where the system cannot lock at all, it holds nothing and the game plays on as before.
    explicit DirectoryLock(std::filesystem::path directory);
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    /// A directory that it made and that is still empty goes with it, so a start that failed leaves no trace.
    ~DirectoryLock();

private:
    std::filesystem::path directory_;
    bool madeDirectory_ = false;
    int descriptor_ = -1;
};

} // namespace lumo
