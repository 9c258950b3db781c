/*
 * Maps the copies of one store onto files and shared objects named after it, and turns what is
 * read into a SaveCopy. Storage errors that pass through succeeded() can set the shared breakdown
 * flag, and from then on the primary, secondary and marker writes refuse before they reach the
 * storage. The flag belongs to StorageHealth, so a breakdown met by one store stops those writes
 * in the others that share it.
 */
#include "store/SaveFiles.h"

#include "store/SaveData.h"

namespace lumo {
namespace {

/// The whole content of the marker and of the error log.
constexpr std::uint32_t flagContent = 1;

} // namespace

SaveFiles::SaveFiles(Storage& storage, StorageHealth& health, std::string name)
    : storage_(storage)
    , health_(health)
    , name_(std::move(name))
{
}

bool SaveFiles::hasMarker() const
{
    return storage_.exists(marker_);
}

bool SaveFiles::hasSecondaryFile() const
{
    return storage_.exists(secondary_);
}

SaveCopy SaveFiles::loadPrimary()
{
    return loadFile(primary_);
}

SaveCopy SaveFiles::loadSecondary()
{
    SaveCopy copy = toCopy(storage_.readShared(secondary_));
    copy.modifiedMs = storage_.modifiedMs(secondary_);
    return copy;
}

SaveCopy SaveFiles::loadReserve(int number)
{
    return loadFile(reserve(number));
}

SaveCopy SaveFiles::loadLegacy()
{
    return toCopy(storage_.readShared(name_));
}

bool SaveFiles::initialize()
{
    mayOweMarker_ = true;
    // A marker without a copy beside it would read as a ruined save at every later start.
    const Value fresh = store::freshData();
    if (!writePrimaryFile(fresh))
        return false;
    initialSize_ = storage_.size(primary_);
    deleteSecondary();
    replaceSecondary(fresh);
    if (!writeMarker())
        return false;
    deleteErrorLog();
    return true;
}

bool SaveFiles::writePrimary(Value& data)
{
    data.slot(store::versionKey) = std::string(store::version);
    return writePrimaryFile(data);
}

bool SaveFiles::writeSecondary(const Value& data)
{
    // An absent or unreadable secondary counts as empty, so the merge then holds the data alone. A
    // breakdown met by this read makes replaceSecondary() refuse.
    Value merged = toCopy(storage_.readShared(secondary_)).data.value_or(Value::Object());
    store::writeInData(merged, data);
    return replaceSecondary(merged);
}

bool SaveFiles::replaceSecondary(const Value& data)
{
    return !isBrokenDown() && storage_.writeShared(secondary_, data) == FlushStatus::flushed;
}

bool SaveFiles::writeMarker()
{
    // After a breakdown the write is not tried and the marker stays owed.
    mayOweMarker_ = isBrokenDown() || !succeeded(storage_.writeInt(marker_, flagContent));
    return !mayOweMarker_;
}

bool SaveFiles::ensureMarker()
{
    // A marker with content settles the debt, and later calls then return without asking the
    // storage. One of size 0 is written again.
    mayOweMarker_ = mayOweMarker_ && storage_.size(marker_) == 0;
    return !mayOweMarker_ || writeMarker();
}

void SaveFiles::writeErrorLog()
{
    // Called for its note of a breakdown; the result is dropped.
    succeeded(storage_.writeInt(errorLog_, flagContent));
}

void SaveFiles::deleteMarker()
{
    storage_.remove(marker_);
    // With the debt left standing, ensureMarker() would write the marker straight back.
    mayOweMarker_ = false;
}

void SaveFiles::deletePrimary()
{
    storage_.remove(primary_);
}

void SaveFiles::deleteSecondary()
{
    storage_.clearShared(secondary_);
}

void SaveFiles::deleteReserves()
{
    storage_.remove(reserve(1));
    storage_.remove(reserve(2));
}

void SaveFiles::deleteErrorLog()
{
    storage_.remove(errorLog_);
}

SaveCopy SaveFiles::loadFile(const std::string& file)
{
    SaveCopy copy = toCopy(storage_.read(file));
    copy.modifiedMs = storage_.modifiedMs(file);
    return copy;
}

SaveCopy SaveFiles::toCopy(StoredValue stored)
{
    SaveCopy copy;
    // A breakdown is not reported as the copy's error, since succeeded() has already noted it in
    // health_.
    if (!succeeded(stored.error) && stored.error != StorageError::breakdown)
        copy.error = stored.error;
    else if (stored.value.as<Value::Object>())
        copy.data = std::move(stored.value);
    else if (!stored.value.isNothing())
        copy.error = StorageError::damaged;
    return copy;
}

bool SaveFiles::writePrimaryFile(const Value& data)
{
    if (isBrokenDown())
        return false;
    const StorageError error = storage_.write(primary_, data);
    // Measured after a failed write too, so the figure follows the latest attempt.
    health_.spaceAvailable = storage_.spaceAvailable();
    return succeeded(error);
}

bool SaveFiles::succeeded(StorageError error)
{
    if (error == StorageError::breakdown)
        health_.LESS_MEMORY_FLG = true;
    return error == StorageError::none;
}

} // namespace lumo
