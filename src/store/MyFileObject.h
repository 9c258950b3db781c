#pragma once

#include "store/Recovery.h"
#include "store/SaveTarget.h"
#include "store/StoreContext.h"

namespace lumo {

class SaveStores;

/// A named key-value store that survives crashes: one live data object, saved in two copies. No operation
/// throws. Stores come from SaveStores::getLocal.
class MyFileObject {
public:
    /// Only SaveStores can make one, so nothing else can open a store.
    class PrivateLockClass {
        friend class SaveStores;
        PrivateLockClass() = default;
    };

    MyFileObject(PrivateLockClass, SaveStores& owner, std::string name);
    MyFileObject(const MyFileObject&) = delete;
    MyFileObject& operator=(const MyFileObject&) = delete;

    /// The live data: an object, to be changed in place.
    Value& data() { return data_; }
    const Value& data() const { return data_; }

    /// Saves the data; false when saving is refused or the write failed.
    bool flush();
    /// Throws the save away and starts afresh. The save counter goes on from where it was.
    void clear();

    FileStatus status() const { return status_; }
    /// Whether there was a save to open.
    bool isExist() const;
    /// The size in bytes of the primary file as the last initialisation wrote it; else 0.
    double size() const { return files_.initialSize(); }

    /// Delete the marker, the primary copy and the secondary copy.
    void masterDelete();
    void primaryDelete();
    void secondaryDelete();

    /// Shows the reset dialog, if the store was opened with a context. No store saves after that.
    void viewAlertMessage();
    /// Writes all the data to the development trace.
    void writeHaveAllElements() const;

private:
    friend class SaveStores;

    void open();
    void mergeLegacy();
    void mergeReserve();
    void saveMerged();
    /// Whether the fresh copies were written.
    bool initialize();
    void close();
    /// Sets the save counter, in the data too.
    void stamp(std::int64_t counter);
    bool writeCounted(SaveTarget::Copy copy, std::int64_t counter);
    /// Writes both copies, once the counter has reached its bound.
    bool writeCountedAfresh();
    bool write(SaveTarget::Copy copy);
    /// Traces a warning when it is not.
    bool checkOpen() const;

    SaveStores& owner_;
    SaveFiles files_;
    SaveTarget target_;
    std::optional<StoreContext> context_;
    Value data_ = Value::Object();
    FileStatus status_ = FileStatus::READ_SUCCESS;
    std::int64_t counter_ = 0;
    /// The copy that holds the last save that succeeded, or the one that the opening chose.
    SaveTarget::Copy latest_ = SaveTarget::Copy::primary;
    bool refusesToSave_ = false;
    bool isClosed_ = false;
};

} // namespace lumo
