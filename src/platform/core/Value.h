#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lumo {

/// A piece of stored data. Copies are deep, and no read can fail: what is not there reads as nothing.
class Value {
public:
    /// An array slot that was never written, which storage keeps apart from null.
    struct Unset {
        bool operator==(const Unset&) const = default;
    };
    using Array = std::vector<Value>;
    using Object = std::map<std::string, Value, std::less<>>;
    using Variant = std::variant<Unset, std::nullptr_t, std::int64_t, double, std::string, Array, Object>;

    Value() = default;
    Value(std::nullptr_t)
        : variant_(nullptr)
    {
    }
    Value(int number)
        : variant_(std::int64_t{number})
    {
    }
    Value(std::int64_t number)
        : variant_(number)
    {
    }
    Value(double number)
        : variant_(number)
    {
    }
    Value(const char* text)
        : variant_(std::string(text))
    {
    }
    Value(std::string text)
        : variant_(std::move(text))
    {
    }
    Value(Array array)
        : variant_(std::move(array))
    {
    }
    Value(Object object)
        : variant_(std::move(object))
    {
    }

    const Variant& variant() const { return variant_; }
    /// The content when it is a T, else null.
    template <typename T>
    const T* as() const
    {
        return std::get_if<T>(&variant_);
    }
    template <typename T>
    T* as()
    {
        return std::get_if<T>(&variant_);
    }

    /// Unset or null.
    bool isNothing() const { return as<Unset>() || as<std::nullptr_t>(); }
    bool isNumber() const { return as<std::int64_t>() || as<double>(); }

    /// A finite number, or the whole number at the start of a text; else 0.
    double toReal() const;
    /// The same without its fraction, held within the range of an int.
    int toInt() const;
    /// A text as it is and a whole number in decimal; else empty.
    std::string toText() const;

    /// An array's element or an object's member; unset when there is none.
    const Value& operator[](int index) const;
    const Value& operator[](std::string_view key) const;

    /// An element or member to write to. The array grows as needed; any other content is replaced by one.
    Value& slot(int index);
    Value& slot(std::string_view key);

    bool operator==(const Value& other) const;

private:
    Variant variant_;
};

/// The whole number at the start of a text, after any spaces; 0 when there is none.
int leadingInt(std::string_view text);

} // namespace lumo
