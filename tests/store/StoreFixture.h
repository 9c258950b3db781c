#pragma once

#include "backends/files/FileStorage.h"
#include "backends/files/ValueJson.h"
#include "store/SaveStores.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace lumo {

inline void PrintTo(const Value& value, std::ostream* out)
{
    *out << toJsonText(value);
}

/// A save on real files, in a directory that does not exist yet.
class StoreFixture : public testing::Test {
protected:
    ~StoreFixture() override { wipe(); }

    void wipe() const { std::filesystem::remove_all(directory); }

    /// Opens the store as a new run of the app would.
    MyFileObject& restart() { return stores.emplace(storage).getLocal("lumo"); }

    /// Stores each member of a JSON object as the file of that name, dated in the past.
    void put(std::string_view files)
    {
        auto time = std::filesystem::file_time_type::clock::now();
        for (Value all = fromJsonText(files); const auto& [name, content] : *all.as<Value::Object>()) {
            storage.write(name, content);
            std::filesystem::last_write_time(directory / name, time -= std::chrono::minutes(1));
        }
    }

    void touch(const std::string& file) const
    {
        std::filesystem::last_write_time(directory / file, std::filesystem::file_time_type::clock::now());
    }

    Value stored(const std::string& file) { return storage.read(file).value; }

    std::string bytesOf(const std::string& file) const
    {
        std::ifstream in(directory / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void setBytes(const std::string& file, std::string_view bytes) const
    {
        std::filesystem::create_directories(directory);
        std::ofstream(directory / file, std::ios::binary) << bytes;
    }

    const std::filesystem::path directory = testing::TempDir() + "lumo-store-" + std::to_string(::getpid());
    FileStorage storage{directory, Durability::unsynced};
    std::optional<SaveStores> stores;
};

} // namespace lumo
