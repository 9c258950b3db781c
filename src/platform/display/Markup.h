#pragma once

#include "platform/ports/TextShaper.h"

#include <string_view>

// Formatted text knows <b>, <font color="#RRGGBB">, <br/> and the entities &lt; &gt; &amp;.
namespace lumo {

/// Anything that is not one of the known tags or entities stands for itself.
std::vector<TextRun> parseMarkup(std::string_view markup);

/// The formatted text that shows `plain` as it is.
std::string escapeMarkup(std::string_view plain);

} // namespace lumo
