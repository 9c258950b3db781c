/*
 * Keeps values as sealed files in one directory and reports failures as return values. write()
 * packs and seals a value, writeInt() makes bare bytes, and both go through replace(), which
 * writes a temporary file, renames it and then syncs the directory. read() goes the other way,
 * from the raw bytes through unseal(). Shared objects take the same two paths.
 */
#include "backends/files/FileStorage.h"

#include "backends/files/Envelope.h"
#include "backends/files/ValueJson.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace lumo {
namespace {

namespace fs = std::filesystem;

/// An open file descriptor; the standard streams cannot sync.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))
    {
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(); }

    bool isOpen() const { return descriptor_ >= 0; }
    /// A file system that has no such thing as syncing does not fail it.
    bool sync() const { return ::fsync(descriptor_) == 0 || errno == EINVAL; }
    // Gives up the descriptor before closing it, so a second call, such as the destructor's after
    // an explicit close, does nothing and cannot close a number that the system has since handed
    // out again.
    bool close() { return !isOpen() || ::close(std::exchange(descriptor_, -1)) == 0; }

    std::optional<std::string> readAll() const
    {
        std::string bytes;
        std::array<char, 16384> block;
        // A count of 0 is the end of the file and ends the loop; a read that a signal interrupted
        // is simply tried again.
        while (const ssize_t count = ::read(descriptor_, block.data(), block.size())) {
            if (count > 0)
                bytes.append(block.data(), count);
            else if (errno != EINTR)
                return std::nullopt;
        }
        return bytes;
    }

    bool writeAll(std::string_view bytes) const
    {
        // One call may take only part of the bytes, so what it took is dropped from the front and
        // the rest is offered again.
        while (!bytes.empty()) {
            if (const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size()); count >= 0)
                bytes.remove_prefix(count);
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

private:
    int descriptor_;
};

} // namespace

FileStorage::FileStorage(fs::path directory, Durability durability)
    : directory_(std::move(directory))
    , durability_(durability)
{
}

bool FileStorage::exists(const std::string& file)
{
    std::error_code error;
    // Only a definite "not found" counts as missing: a file whose status cannot be read, for want
    // of permission say, is reported as existing.
    return fs::status(directory_ / file, error).type() != fs::file_type::not_found;
}

std::optional<double> FileStorage::modifiedMs(const std::string& file)
{
    std::error_code error;
    const auto time = fs::last_write_time(directory_ / file, error);
    if (error)
        return std::nullopt;
    // The file clock may count from another epoch than the system clock, so the time is converted
    // before it is counted from 1970.
    const auto sinceEpoch = std::chrono::file_clock::to_sys(time).time_since_epoch();
    return std::chrono::duration<double, std::milli>(sinceEpoch).count();
}

double FileStorage::size(const std::string& file)
{
    std::error_code error;
    const auto bytes = fs::file_size(directory_ / file, error);
    // A missing file and an empty one both give 0; exists() tells them apart.
    return error ? 0 : static_cast<double>(bytes);
}

double FileStorage::spaceAvailable()
{
    std::error_code error;
    const auto space = fs::space(directory_, error);
    return error ? 0 : static_cast<double>(space.available);
}

StoredValue FileStorage::read(const std::string& file)
try {
    OpenFile source(directory_ / file, O_RDONLY);
    if (!source.isOpen())
        return {errno == ENOENT ? StorageError::notFound : StorageError::inputOutput};
    const auto bytes = source.readAll();
    StoredValue stored = bytes ? unseal(*bytes) : StoredValue{StorageError::inputOutput};
    // A failed close overrides whatever unseal() found, though the value stays in the result.
    if (!source.close())
        stored.error = StorageError::breakdown;
    return stored;
} catch (const std::bad_alloc&) {
    return {StorageError::breakdown};
}

StorageError FileStorage::write(const std::string& file, const Value& value)
try {
    // A value nested too deeply throws while it is being packed, before any file is touched, so
    // the old file stays as it was.
    return replace(file, seal(toPacked(value)));
} catch (const std::exception&) {
    return StorageError::write;
}

StorageError FileStorage::writeInt(const std::string& file, std::uint32_t number)
{
    // The four bytes are written without an envelope: 258 is stored as 0, 0, 1, 2. read() would
    // call such a file cut short, being under 12 bytes.
    return replace(file, bigEndian(number));
}

void FileStorage::remove(const std::string& file)
{
    ::unlink((directory_ / file).c_str());
}

FlushStatus FileStorage::writeShared(const std::string& name, const Value& data)
{
    return write(name, data) == StorageError::none ? FlushStatus::flushed : FlushStatus::failed;
}

StorageError FileStorage::replace(const std::string& file, std::string_view bytes)
{
    std::error_code ignored;
    // The error can be ignored because, without the directory, opening the temporary file fails
    // and is reported.
    fs::create_directories(directory_, ignored);

    // The temporary file lies in the same directory because a rename replaces a file in one step
    // only within one file system.
    const std::string temporary = file + ".tmp";
    StorageError error = writeNew(directory_ / temporary, bytes);
    if (error == StorageError::none && ::rename((directory_ / temporary).c_str(), (directory_ / file).c_str()))
        error = StorageError::write;
    if (error != StorageError::none) {
        remove(temporary);
        return error;
    }
    // By now the new file has its final name, so an error from here means that the rename may not
    // outlast a power cut, not that the old content is back.
    return syncDirectory() ? StorageError::none : StorageError::write;
}

StorageError FileStorage::writeNew(const fs::path& path, std::string_view bytes) const
{
    OpenFile target(path, O_WRONLY | O_CREAT | O_TRUNC);
    // The content is synced before replace() renames the file; otherwise a power cut could leave
    // the final name on content that never reached the disk. O_TRUNC above clears what an
    // interrupted write may have left.
    if (!target.isOpen() || !target.writeAll(bytes) || (durability_ == Durability::synced && !target.sync()))
        return StorageError::write;
    return target.close() ? StorageError::none : StorageError::breakdown;
}

/// A rename is on the disk only once its directory is.
bool FileStorage::syncDirectory() const
{
    if (durability_ == Durability::unsynced)
        return true;
    const OpenFile directory(directory_, O_RDONLY | O_DIRECTORY);
    return directory.isOpen() && directory.sync();
}

} // namespace lumo
