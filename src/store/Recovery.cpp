/*
 * Decides which saved data a store opens with. With a marker, the two copies are read and compared
 * by their save counters, and a missing or lagging one is rewritten from the other. Without one,
 * an old-format copy is carried over, or else the files are initialised. The result tells the
 * caller where counting goes on and whether saving must be refused.
 */
#include "store/Recovery.h"

#include "store/SaveData.h"

namespace lumo {
namespace {

using enum FileStatus;
using store::counterOf;

/// A copy that is more saves behind than this is brought up to date.
constexpr int toleratedLag = 5;

Recovered startFrom(Value copy, FileStatus status, bool isFromSecondary)
{
    // The counter is read before the copy is moved away.
    const std::int64_t counter = counterOf(copy);
    return {.data = std::move(copy), .status = status, .counter = counter, .isFromSecondary = isFromSecondary};
}

Recovered chooseBetween(SaveFiles& files, Value primary, Value secondary)
{
    // With counters 12 and 5 the lead is 7, so the primary wins and the secondary is rewritten; a
    // lead of 5 leaves it alone. On a tie the secondary wins unless it holds only a counter.
    const std::int64_t lead = counterOf(primary) - counterOf(secondary);
    // A new store's first save ties with its empty secondary, and must not lose to it.
    const bool primaryWins = lead > 0 || (lead == 0 && store::holdsOnlyCounter(secondary));
    if (lead > toleratedLag)
        files.writeSecondary(primary);
    else if (-lead > toleratedLag)
        files.writePrimary(secondary);
    return startFrom(std::move(primaryWins ? primary : secondary), READ_SUCCESS, !primaryWins);
}

Recovered openTwoCopies(SaveFiles& files)
{
    SaveCopy primary = files.loadPrimary();
    SaveCopy secondary = files.loadSecondary();
    if (!primary.data && !secondary.data) {
        // If either load reports no error, the store starts from fresh data under the default
        // status. Two real errors are logged and mark the result as ruined, so the copies are not
        // overwritten.
        if (primary.error == StorageError::none || secondary.error == StorageError::none)
            return {store::freshData()};
        files.writeErrorLog();
        return {.data = store::freshData(), .status = READ_FAILURE, .isRuined = true};
    }

    files.deleteErrorLog();
    if (!secondary.data) {
        files.writeSecondary(*primary.data);
        return startFrom(std::move(*primary.data), READ_PRIM_ONLY, false);
    }
    if (!primary.data) {
        files.writePrimary(*secondary.data);
        return startFrom(std::move(*secondary.data), READ_SECO_ONLY, true);
    }
    return chooseBetween(files, std::move(*primary.data), std::move(*secondary.data));
}

bool isOldFormat(const SaveCopy& copy)
{
    return copy.data && counterOf(*copy.data) == 0;
}

std::optional<Value> findOldCopy(SaveFiles& files)
{
    const SaveCopy primary = files.loadPrimary();
    const SaveCopy secondary = files.hasSecondaryFile() ? files.loadSecondary() : SaveCopy();
    // Modification times decide only when both copies are old and both times are known; equal
    // times favour the secondary. Otherwise an old primary goes first.
    if (isOldFormat(primary) && isOldFormat(secondary) && primary.modifiedMs && secondary.modifiedMs)
        return *primary.modifiedMs > *secondary.modifiedMs ? primary.data : secondary.data;
    if (isOldFormat(primary))
        return primary.data;
    return isOldFormat(secondary) ? secondary.data : std::nullopt;
}

/// Both copies keep the counter 0 and the marker comes last. So a carry-over that is interrupted is simply
/// done again, and the first save after it beats the secondary.
Recovered carryOver(SaveFiles& files, const Value& oldCopy)
{
    Value data = store::freshData();
    store::traceElements(data);
    store::writeInData(data, oldCopy);
    // This comes after the merge, so that a counter in the old copy cannot replace the 0.
    data.slot(store::counterKey) = 0;
    if (files.writePrimary(data) && files.replaceSecondary(data))
        files.writeMarker();
    files.deleteErrorLog();
    return {std::move(data), READ_OLD_RESERVE};
}

} // namespace

Recovered recover(SaveFiles& files)
{
    if (files.hasMarker())
        return openTwoCopies(files);
    if (const auto oldCopy = findOldCopy(files); oldCopy && !files.isBrokenDown())
        return carryOver(files, *oldCopy);
    // A failed initialisation marks the result as ruined, which makes MyFileObject refuse to save.
    return {.data = store::freshData(), .status = READ_INITIALIZE, .isRuined = !files.initialize()};
}

std::optional<Value> latestReserve(SaveFiles& files)
{
    const SaveCopy first = files.loadReserve(1);
    const SaveCopy second = files.loadReserve(2);
    if (files.isBrokenDown())
        return std::nullopt;
    // An empty time compares as less than any known one, so a second reserve with a time beats a
    // first without. Equal times keep the first.
    return !first.data || (second.data && second.modifiedMs > first.modifiedMs) ? second.data : first.data;
}

} // namespace lumo
