/*
 * Reads stored data leniently and writes it by making room. Reads that miss return a reference to
 * one shared unset value, so lookups can be chained without checks. Writes go through `slot`,
 * which turns the value into an array or object first if it is something else.
 */
#include "platform/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace lumo {
namespace {

const Value& nothing()
{
    static const Value unset;
    return unset;
}

} // namespace

double Value::toReal() const
{
    if (const auto* whole = as<std::int64_t>())
        return static_cast<double>(*whole);
    // Infinity and NaN end here, which `toInt` relies on: clamping would let NaN through to the
    // cast.
    if (const auto* real = as<double>())
        return std::isfinite(*real) ? *real : 0;
    const auto* text = as<std::string>();
    return text ? leadingInt(*text) : 0;
}

int Value::toInt() const
{
    using Limits = std::numeric_limits<int>;
    // 3e9 becomes 2147483647; casting a double outside the range of int would be undefined.
    return static_cast<int>(std::clamp<double>(toReal(), Limits::min(), Limits::max()));
}

std::string Value::toText() const
{
    if (const auto* text = as<std::string>())
        return *text;
    const auto* whole = as<std::int64_t>();
    return whole ? std::to_string(*whole) : "";
}

const Value& Value::operator[](int index) const
{
    const auto* array = as<Array>();
    return array && index >= 0 && index < std::ssize(*array) ? (*array)[index] : nothing();
}

const Value& Value::operator[](std::string_view key) const
{
    const auto* object = as<Object>();
    if (!object)
        return nothing();
    const auto member = object->find(key);
    return member == object->end() ? nothing() : member->second;
}

Value& Value::slot(int index)
{
    if (index < 0)
        throw std::out_of_range("negative array index");
    Array& array = as<Array>() ? std::get<Array>(variant_) : variant_.emplace<Array>();
    // Writing index 3 of a two-element array leaves index 2 unset. Growth may move the elements,
    // so earlier references into the array do not survive it.
    if (index >= std::ssize(array))
        array.resize(static_cast<std::size_t>(index) + 1);
    return array[index];
}

Value& Value::slot(std::string_view key)
{
    Object& object = as<Object>() ? std::get<Object>(variant_) : variant_.emplace<Object>();
    return object[std::string(key)];
}

bool Value::operator==(const Value& other) const
{
    // Kinds must match too: the whole number 1 differs from the real 1.0.
    return variant_ == other.variant_;
}

int leadingInt(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    int number = 0;
    // On failure `number` stays 0, also when the digits exceed an int. "-12px" gives -12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace lumo
