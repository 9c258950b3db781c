/*
 * Holds the rules for the contents of a store's data object: how it begins, how its counter is
 * read, and how one object is merged into another. Merging passes the source's members through
 * copied(), so an unset member reaches the target as null. The trace functions turn the same
 * values into text and change nothing. Nothing here keeps state between calls.
 */
#include "store/SaveData.h"

#include "platform/core/Trace.h"

namespace lumo::store {
namespace {

/// An array is rebuilt over the indices that are set; anything else that is unset becomes null.
Value copied(const Value& value)
{
    const auto* array = value.as<Value::Array>();
    // An object comes back as it is, so arrays inside its members are not rebuilt.
    if (!array)
        return value.isNothing() ? nullptr : value;
    Value copy = Value::Array();
    for (int i = 0; i < std::ssize(*array); ++i) {
        if (!value[i].as<Value::Unset>())
            copy.slot(i) = copied(value[i]);
    }
    return copy;
}

std::string describe(const Value& value)
{
    std::string parts;
    const auto add = [&parts](const std::string& part) { parts += (parts.empty() ? "" : ", ") + part; };
    if (const auto* array = value.as<Value::Array>()) {
        for (const Value& element : *array)
            add(describe(element));
        return "[" + parts + "]";
    }
    if (const auto* object = value.as<Value::Object>()) {
        for (const auto& [key, member] : *object)
            add(key + ": " + describe(member));
        return "{" + parts + "}";
    }
    if (const auto* real = value.as<double>())
        return std::to_string(*real);
    return value.isNothing() ? "null" : value.toText();
}

void traceElement(const std::string& name, const Value& value)
{
    trace("変数名:" + name + " " + describe(value));
}

} // namespace

Value freshData()
{
    return Value::Object{{std::string(counterKey), 1}};
}

std::int64_t counterOf(const Value& copy)
{
    const Value& counter = copy[counterKey];
    constexpr std::int64_t newStore = 1;
    // A real is compared before it is converted, and a NaN fails the comparison.
    const auto* real = counter.as<double>();
    if (real && !(*real >= 0 && *real <= static_cast<double>(maxCounter)))
        return newStore;
    const auto* whole = counter.as<std::int64_t>();
    const std::int64_t read = whole ? *whole : real ? static_cast<std::int64_t>(*real) : counter.toInt();
    // A fraction is cut, so a real 2.7 reads as 2, while a whole -3 or maxCounter + 1 gives 1.
    return read >= 0 && read <= maxCounter ? read : newStore;
}

bool holdsOnlyCounter(const Value& copy)
{
    const auto* members = copy.as<Value::Object>();
    // An empty object passes too, with 0 on both sides; the counter beside one other key gives 2
    // against 1 and fails.
    return members && members->size() == members->count(counterKey);
}

void writeInData(Value& target, const Value& source)
{
    if (const auto* members = source.as<Value::Object>()) {
        // A key found in both objects takes the source's value whole: nested objects are replaced,
        // not merged.
        for (const auto& [key, value] : *members)
            target.slot(key) = copied(value);
    }
}

void traceElements(const Value& data)
{
    const auto* members = data.as<Value::Object>();
    if (!members)
        return;
    for (const auto& [key, value] : *members) {
        if (const auto* array = value.as<Value::Array>()) {
            // Only the outer array is split: an array inside it goes through describe() onto one
            // line. An empty outer array writes nothing.
            for (int i = 0; i < std::ssize(*array); ++i)
                traceElement(key + "[" + std::to_string(i) + "]", value[i]);
        } else {
            traceElement(key, value);
        }
    }
}

} // namespace lumo::store
