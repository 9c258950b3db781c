#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace lumo {

/// A piece of a file in quotation marks, for a complaint. A long one is cut short and its length told, so that
/// the complaint stays one short line.
std::string inQuotes(std::string_view text);
/// The same without the marks and the length, for a name.
std::string excerpt(std::string_view text);

/// A parsed asset file. Every complaint about it is an AssetError that names the file and the line.
class XmlFile {
public:
    explicit XmlFile(std::filesystem::path file);

    pugi::xml_node root() const { return document_.document_element(); }
    [[noreturn]] void fail(std::ptrdiff_t offset, const std::string& complaint) const;

private:
    std::filesystem::path file_;
    pugi::xml_document document_;
};

/// The values that "{name}" stands for inside a clip file.
using Parameters = std::map<std::string, std::string, std::less<>>;

/// Reads one element's attributes, with the parameters filled in, and knows which were never asked for.
class XmlElement {
public:
    /// How deeply elements may nest, counted through the clips that use others: far more than any drawing
    /// needs, and little enough that reading them cannot run out of stack.
    static constexpr int deepestNesting = 200;
    /// The most characters that an attribute or a text may fill in to, far more than any drawing needs.
    static constexpr std::size_t longestFilledIn = 1 << 16;
    /// The most characters that all the attributes and texts filled in under one tally may come to: a repeat
    /// may go through a long one many times.
    static constexpr std::size_t mostFilledIn = 1 << 24;

    /// `depth` counts the elements around this one, also in the files that led to it. `filled`, when given,
    /// tallies the characters filled in by this element and those reached from it.
    XmlElement(const XmlFile& file, pugi::xml_node node, const Parameters& parameters, int depth = 0,
        std::size_t* filled = nullptr)
        : file_(file)
        , node_(node)
        , parameters_(parameters)
        , depth_(depth)
        , filled_(filled)
    {
    }

    std::string_view tag() const { return node_.name(); }
    pugi::xml_node node() const { return node_; }
    const Parameters& parameters() const { return parameters_; }
    int depth() const { return depth_; }
    /// A child of this element; fails when it lies too deep.
    XmlElement at(pugi::xml_node child) const;
    XmlElement with(const Parameters& parameters) const { return {file_, node_, parameters, depth_, filled_}; }
    std::vector<XmlElement> children() const;

    std::optional<std::string> text(const char* name);
    std::string required(const char* name);
    std::optional<double> number(const char* name);
    std::optional<bool> flag(const char* name);
    /// The attributes "with-x", by x.
    Parameters arguments();

    /// An attribute as `parse` reads it; `parse` complains by throwing std::invalid_argument.
    template <typename Parse>
    auto read(const char* name, Parse parse) -> std::optional<decltype(parse(std::string()))>
    {
        const auto value = text(name);
        try {
            return value ? std::optional(parse(*value)) : std::nullopt;
        } catch (const std::invalid_argument& error) {
            fail(std::string(name) + ": " + error.what());
        }
    }

    /// An attribute that must be one of some words.
    template <typename T>
    std::optional<T> choice(const char* name, const std::map<std::string, T>& words)
    {
        return read(name, [&words](const std::string& word) {
            if (!words.contains(word))
                throw std::invalid_argument("unknown word " + inQuotes(word));
            return words.at(word);
        });
    }

    /// Replaces "{name}", and sums such as "{i*56-112}", which are worked from left to right. `place` names
    /// the attribute, or the text, in a complaint.
    std::string filledIn(std::string_view text, std::string_view place) const;
    /// Fails on an attribute that nobody read: it is most likely misspelt.
    void rejectUnread() const;
    [[noreturn]] void fail(const std::string& complaint) const;

private:
    std::string evaluate(std::string_view expression) const;

    const XmlFile& file_;
    pugi::xml_node node_;
    const Parameters& parameters_;
    int depth_;
    std::size_t* filled_;
    std::set<std::string, std::less<>> read_;
};

/// A whole text as a number; throws std::invalid_argument otherwise.
double parseNumber(std::string_view text);

/// The pieces between any of the separators, without empty ones.
std::vector<std::string> splitAtAny(std::string_view text, std::string_view separators);

} // namespace lumo
