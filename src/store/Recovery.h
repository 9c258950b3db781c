#pragma once

#include "store/SaveFiles.h"

namespace lumo {

/// How a store was opened.
enum class FileStatus {
    READ_SUCCESS = 0,
    READ_FAILURE = 1,
    READ_PRIM_ONLY = 2,
    READ_SECO_ONLY = 3,
    READ_INITIALIZE = 4,
    /// An old-format, legacy or reserve save was taken over.
    READ_OLD_RESERVE = 5,
};

/// What a store starts from.
struct Recovered {
    Value data;
    FileStatus status = FileStatus::READ_SUCCESS;
    /// The counter from which the saves go on.
    std::int64_t counter = 0;
    /// The data is that of the secondary copy, which would win again at the next opening.
    bool isFromSecondary = false;
    /// The copies could be neither read nor created, and must be left as they are.
    bool isRuined = false;
};

/// Chooses the better copy and repairs the other; with no marker, starts afresh or carries an old save over.
Recovered recover(SaveFiles& files);

/// The later of the reserve copies that can be read.
std::optional<Value> latestReserve(SaveFiles& files);

} // namespace lumo
