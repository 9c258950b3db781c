#include "backends/files/DirectoryLock.h"

#include "platform/core/Trace.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumo {

DirectoryLock::DirectoryLock(std::filesystem::path directory)
    : directory_(std::move(directory))
{
    std::error_code error;
    madeDirectory_ = std::filesystem::create_directories(directory_, error);
    // The lock is on the directory itself, so it adds no file beside the save.
    descriptor_ = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        return;
    const int cause = errno;
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
    if (cause == EWOULDBLOCK)
        throw DirectoryInUse("another game is playing on the data directory " + directory_.string());
    trace("cannot lock " + directory_.string() + ": " + std::strerror(cause));
}

DirectoryLock::~DirectoryLock()
{
    // Removed while still held, so that no other game can have taken it meanwhile. Not empty, it stays.
    if (madeDirectory_)
        ::rmdir(directory_.c_str());
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

} // namespace lumo
