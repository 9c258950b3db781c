#pragma once

#include "platform/core/Value.h"

// The keys that the store keeps for itself, and the rules that it applies to a data object.
namespace lumo::store {

inline constexpr std::string_view version = "1.0.5";
inline constexpr std::string_view description = "クローズコマンドを追記しました";

inline constexpr std::string_view counterKey = "savelastIterator";
inline constexpr std::string_view versionKey = "used_mfo_version_no_logx";
inline constexpr std::string_view convertedKey = "oldSharedObjectDataConvertedFlg";

/// The data of a new store: nothing but a counter of 1.
Value freshData();

/// Above this a counter is damage: it is the largest whole number that a real holds exactly, so a counter
/// reads the same in either form. Saving never stamps a copy past it, but counts both copies afresh.
inline constexpr std::int64_t maxCounter = std::int64_t{1} << 53;

/// The save counter that a copy was stamped with; 0 in the old one-copy format. One outside 0 to maxCounter
/// reads as a new store's counter, 1.
std::int64_t counterOf(const Value& copy);

bool holdsOnlyCounter(const Value& copy);

/// Copies every key of `source` into `target`, whose other keys stay.
void writeInData(Value& target, const Value& source);

/// Writes every key to the development trace, and each element of an array on a line of its own.
void traceElements(const Value& data);

} // namespace lumo::store
