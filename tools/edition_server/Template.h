#pragma once

#include <map>
#include <string>

namespace lumo {

using Fields = std::map<std::string, std::string>;

/// Replaces each `{{name}}` by that field, escaped for HTML, and each `{{>name}}` by that piece of finished
/// markup. An unknown name gives nothing, and what is put in is never searched for more names.
std::string fillTemplate(std::string_view text, const Fields& fields, const Fields& markup = {});

} // namespace lumo
