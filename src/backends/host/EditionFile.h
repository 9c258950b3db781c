#pragma once

#include "platform/Edition.h"

#include <filesystem>

namespace lumo {

/// Reads a JSON object of texts, named as the members of Edition; what it leaves out keeps its default.
/// Throws std::runtime_error, naming the file and the fault.
Edition readEdition(const std::filesystem::path& file);

/// True for "name" or "name:port", and for the empty text, which stands for no host.
bool isHost(std::string_view text);

} // namespace lumo
