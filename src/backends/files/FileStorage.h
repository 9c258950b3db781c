#pragma once

#include "platform/ports/Storage.h"

#include <filesystem>

namespace lumo {

/// An unsynced write still survives the death of the process, but not a power cut.
enum class Durability { synced, unsynced };

/// Storage in one directory, which is made at the first write. A shared object is a file of its own name.
class FileStorage final : public Storage {
public:
    explicit FileStorage(std::filesystem::path directory, Durability durability = Durability::synced);

    bool exists(const std::string& file) override;
    std::optional<double> modifiedMs(const std::string& file) override;
    double size(const std::string& file) override;
    double spaceAvailable() override;

    StoredValue read(const std::string& file) override;
    StorageError write(const std::string& file, const Value& value) override;
    StorageError writeInt(const std::string& file, std::uint32_t number) override;
    void remove(const std::string& file) override;

    StoredValue readShared(const std::string& name) override { return read(name); }
    FlushStatus writeShared(const std::string& name, const Value& data) override;
    void clearShared(const std::string& name) override { remove(name); }

private:
    /// Writes a temporary file and renames it over the old one, so that the file is never half written.
    StorageError replace(const std::string& file, std::string_view bytes);
    StorageError writeNew(const std::filesystem::path& path, std::string_view bytes) const;
    bool syncDirectory() const;

    std::filesystem::path directory_;
    Durability durability_;
};

} // namespace lumo
