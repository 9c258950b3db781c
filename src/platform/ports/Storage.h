#pragma once

#include "platform/core/Value.h"

#include <optional>

namespace lumo {

enum class StorageError {
    none = 0,
    endOfFile = 1,
    inputOutput = 2,
    /// Any other failure to read, such as a wrong checksum.
    damaged = 3,
    write = 4,
    notFound = 5,
    /// No fault of the file's: the storage could not close it, or ran out of memory.
    breakdown,
};

struct StoredValue {
    StorageError error = StorageError::none;
    /// Unset unless it was read whole.
    Value value = {};
};

enum class FlushStatus { flushed, pending, failed };

/// The app's private storage: files, and a second store of named shared objects. Nothing here throws, and a
/// write that fails or is interrupted leaves the former content in place.
class Storage {
public:
    virtual ~Storage() = default;

    /// False only when the file is known to be missing, since a caller may then start afresh.
    virtual bool exists(const std::string& file) = 0;
    /// Wall-clock milliseconds of the last write.
    virtual std::optional<double> modifiedMs(const std::string& file) = 0;
    /// In bytes; 0 when unknown.
    virtual double size(const std::string& file) = 0;
    /// The free bytes of the volume; 0 when unknown.
    virtual double spaceAvailable() = 0;

    virtual StoredValue read(const std::string& file) = 0;
    virtual StorageError write(const std::string& file, const Value& value) = 0;
    /// Makes the file four bytes, big-endian.
    virtual StorageError writeInt(const std::string& file, std::uint32_t number) = 0;
    virtual void remove(const std::string& file) = 0;

    /// One that is empty is not found.
    virtual StoredValue readShared(const std::string& name) = 0;
    virtual FlushStatus writeShared(const std::string& name, const Value& data) = 0;
    virtual void clearShared(const std::string& name) = 0;
};

} // namespace lumo
