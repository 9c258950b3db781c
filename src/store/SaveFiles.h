#pragma once

#include "platform/ports/Storage.h"

namespace lumo {

/// What all the stores of one run know of their storage. No flag is ever cleared.
struct StorageHealth {
    /// The storage broke down, so nothing more is loaded, merged or saved.
    bool LESS_MEMORY_FLG = false;
    /// A store could read neither of its copies, or could not create them.
    bool ERROR_FLG = false;
    /// Free bytes, as last measured.
    double spaceAvailable = 0;
};

/// One stored copy of the data, as it was loaded.
struct SaveCopy {
    std::optional<Value> data;
    /// A copy can be absent without an error: its file holds null, or the storage broke down.
    StorageError error = StorageError::none;
    std::optional<double> modifiedMs;
};

/// The files and shared objects of one store. The writes say whether they succeeded.
class SaveFiles {
public:
    SaveFiles(Storage& storage, StorageHealth& health, std::string name);

    const std::string& name() const { return name_; }
    bool isBrokenDown() const { return health_.LESS_MEMORY_FLG; }
    /// The size in bytes of the primary file as the last initialisation wrote it; else 0.
    double initialSize() const { return initialSize_; }

    /// The marker says that the save is in the two-copy format.
    bool hasMarker() const;
    /// Whether the secondary copy is there as a file; only then can it be of the old format.
    bool hasSecondaryFile() const;

    SaveCopy loadPrimary();
    SaveCopy loadSecondary();
    /// Recovery copy 1 or 2, which somebody else put there.
    SaveCopy loadReserve(int number);
    /// The save of the days before this store.
    SaveCopy loadLegacy();

    /// Starts both copies afresh and writes the marker.
    bool initialize();
    /// Stamps the data with the store's version first.
    bool writePrimary(Value& data);
    /// Keys that the secondary holds and the data lacks stay in it.
    bool writeSecondary(const Value& data);
    /// Makes the secondary hold the data and nothing else.
    bool replaceSecondary(const Value& data);
    bool writeMarker();
    /// Makes up for a marker that failed to be written, without which the next start would discard the save.
    bool ensureMarker();
    void writeErrorLog();

    void deleteMarker();
    void deletePrimary();
    void deleteSecondary();
    void deleteReserves();
    void deleteErrorLog();

private:
    SaveCopy loadFile(const std::string& file);
    SaveCopy toCopy(StoredValue stored);
    bool writePrimaryFile(const Value& data);
    /// Takes note of a breakdown.
    bool succeeded(StorageError error);
    std::string reserve(int number) const { return name_ + "_reserve" + std::to_string(number); }

    Storage& storage_;
    StorageHealth& health_;
    const std::string name_;
    const std::string marker_ = name_ + "_master";
    const std::string primary_ = name_ + "_prim";
    const std::string secondary_ = name_ + "_seco";
    const std::string errorLog_ = name_ + "_errorlog";
    double initialSize_ = 0;
    bool mayOweMarker_ = true;
};

} // namespace lumo
