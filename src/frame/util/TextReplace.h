#pragma once

#include "platform/display/TextField.h"

namespace lumo {

/// Keeps a text field's formatted text as a template, and fills the field from it.
class TextReplace {
public:
    /// Without a template of its own, it takes what the field shows now.
    explicit TextReplace(TextField& field, const std::string& baseText = "")
        : targetTextField_(field)
        , baseText_(baseText.empty() ? field.formattedText() : baseText)
    {
    }

    /// Replaces the first occurrence of each key. The values are formatted text too: escape plain ones.
    void replace(const std::map<std::string, std::string>& values) const
    {
        std::string text = baseText_;
        for (const auto& [key, value] : values) {
            if (const std::size_t at = text.find(key); at != std::string::npos)
                text.replace(at, key.size(), value);
        }
        targetTextField_.setFormattedText(text);
    }

private:
    TextField& targetTextField_;
    std::string baseText_;
};

} // namespace lumo
