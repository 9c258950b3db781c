/*
 * Converts values to JSON text or MessagePack and back. On the way out, TreeMaker visits the value
 * recursively and makes a JSON tree, which the library then prints or packs. On the way in no tree
 * is made: the library's parser calls ValueBuilder, which puts each piece straight into its place
 * in the growing value. Both directions have the same depth limit, so whatever can be written is
 * not too deep to be read back.
 */
#include "backends/files/ValueJson.h"

#include <nlohmann/json.hpp>

namespace lumo {
namespace {

using Json = nlohmann::json;

/// Values are copied, compared and destroyed by recursion, so their depth has to be bounded.
constexpr std::size_t maxDepth = 64;

/// Visits a value to make its JSON tree.
struct TreeMaker {
    // What stands for an unset slot: null in text, an empty binary when packed. It is only a
    // reference, so the caller's Json must outlive the visit.
    const Json& unset;
    std::size_t depth = 0;

    // Takes whatever the three overloads below do not, as an exact match that is no template wins
    // over this one.
    Json operator()(const auto& scalar) const { return scalar; }
    Json operator()(Value::Unset) const { return unset; }

    Json operator()(const Value::Array& array) const
    {
        const TreeMaker inner = deeper();
        Json::array_t elements;
        elements.reserve(array.size());
        for (const Value& element : array)
            elements.push_back(std::visit(inner, element.variant()));
        return elements;
    }

    Json operator()(const Value::Object& object) const
    {
        const TreeMaker inner = deeper();
        Json::object_t members;
        // The hint only saves a search when the keys come in order; a wrong one still inserts at
        // the right place.
        for (const auto& [key, member] : object)
            members.emplace_hint(members.end(), key, std::visit(inner, member.variant()));
        return members;
    }

    TreeMaker deeper() const
    {
        // The outermost container is visited at depth 0, so 64 nested containers pass and the 65th
        // throws, even when it is empty.
        if (depth == maxDepth)
            throw std::invalid_argument("nested too deeply");
        return {unset, depth + 1};
    }
};

/// Builds a value from the parser's events, which lets it stop a descent before the stack runs out.
class ValueBuilder final : public Json::json_sax_t {
public:
    Value take() { return std::move(root_); }

    bool null() override { return put(nullptr); }
    bool boolean(bool flag) override { return put(flag ? 1 : 0); }
    bool number_integer(std::int64_t number) override { return put(number); }
    bool number_unsigned(std::uint64_t number) override
    {
        // Up to 9223372036854775807 the number stays an integer; from one more it becomes a
        // double, which may round it.
        return std::in_range<std::int64_t>(number) ? put(static_cast<std::int64_t>(number))
                                                   : put(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return put(number); }
    bool string(std::string& text) override { return put(text); }
    bool binary(Json::binary_t&) override { return put({}); }

    bool start_object(std::size_t) override { return open(Value::Object()); }
    bool start_array(std::size_t) override { return open(Value::Array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(std::string& key) override
    {
        // Kept until the member's value arrives. An inner object may overwrite it, because open()
        // has found the inner object's own slot by then.
        key_ = key;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override
    {
        throw std::invalid_argument(error.what());
    }

private:
    // Where the next value goes: the root when no container is open, a new element at the end of
    // an open array, or the slot of the last key in an open object.
    Value& nextSlot()
    {
        if (open_.empty())
            return root_;
        auto* array = open_.back()->as<Value::Array>();
        return array ? array->emplace_back() : open_.back()->slot(key_);
    }

    bool put(Value value)
    {
        nextSlot() = std::move(value);
        return true;
    }

    bool open(Value container)
    {
        if (open_.size() == maxDepth)
            throw std::invalid_argument("nested too deeply");
        // The pointers stay good because a container gains no element while one inside it is open:
        // its next child arrives only after close() has popped the inner one.
        open_.push_back(&(nextSlot() = std::move(container)));
        return true;
    }

    bool close()
    {
        open_.pop_back();
        return true;
    }

    Value root_;
    std::vector<Value*> open_;
    std::string key_;
};

Json toTree(const Value& value, const Json& unset)
{
    return std::visit(TreeMaker{unset}, value.variant());
}

Value parse(std::string_view input, Json::input_format_t format)
{
    ValueBuilder builder;
    // The result needs no check: each handler returns true or throws, and parse_error() turns
    // malformed input, including bytes left over after the value, into an exception.
    Json::sax_parse(input, &builder, format);
    return builder.take();
}

} // namespace

std::string toJsonText(const Value& value)
{
    // Text that is not valid UTF-8 gets replacement characters here; by default the library would
    // throw.
    return toTree(value, nullptr).dump(-1, ' ', false, Json::error_handler_t::replace);
}

Value fromJsonText(std::string_view text)
{
    return parse(text, Json::input_format_t::json);
}

std::string toPacked(const Value& value)
{
    std::string bytes;
    Json::to_msgpack(toTree(value, Json::binary({})), bytes);
    return bytes;
}

Value fromPacked(std::string_view bytes)
{
    return parse(bytes, Json::input_format_t::msgpack);
}

} // namespace lumo
