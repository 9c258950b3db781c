/*
 * Makes a directory unwritable by changing its permissions and, for root, by clearing one
 * effective capability of the calling thread. The destructor undoes both, so it must run on the
 * thread that constructed the object.
 */
#include "support/ReadOnlyDirectory.h"

#include <array>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace lumo {
namespace {

namespace fs = std::filesystem;

using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

__user_cap_header_struct thisThread()
{
    // A pid of 0 means the calling thread.
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

/// Sets whether this thread may write where the permissions forbid it; false when it cannot be changed.
bool overridePermissions(bool isAllowed)
{
    __user_cap_header_struct header = thisThread();
    Capabilities capabilities{};
    if (::syscall(SYS_capget, &header, capabilities.data()) != 0)
        return false;
    constexpr auto bit = 1U << CAP_DAC_OVERRIDE;
    // Only the effective set changes. The permitted set keeps the bit, which is what allows it to
    // be raised again later.
    if (isAllowed)
        capabilities[0].effective |= capabilities[0].permitted & bit;
    else
        capabilities[0].effective &= ~bit;
    return ::syscall(SYS_capset, &header, capabilities.data()) == 0;
}

} // namespace

ReadOnlyDirectory::ReadOnlyDirectory(fs::path directory)
    : directory_(std::move(directory))
    , formerPermissions_(fs::status(directory_).permissions())
{
    // The former permissions are already recorded by now. Read and search rights stay, so the
    // owner can still list the directory and open its files.
    fs::permissions(directory_, fs::perms::owner_read | fs::perms::owner_exec);
    hasDroppedOverride_ = ::geteuid() == 0 && overridePermissions(false);
}

ReadOnlyDirectory::~ReadOnlyDirectory()
{
    if (hasDroppedOverride_)
        overridePermissions(true);
    fs::permissions(directory_, formerPermissions_);
}

bool ReadOnlyDirectory::isReadOnly() const
{
    // Tries a real file, since permission bits alone do not show whether the file system obeys
    // them.
    const fs::path probe = directory_ / "write-probe";
    const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return true;
    ::close(descriptor);
    ::unlink(probe.c_str());
    return false;
}

} // namespace lumo
