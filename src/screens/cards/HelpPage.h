#pragma once

namespace lumo {

/// The two help pages, with their frame numbers.
enum class HelpPage { talking = 1, heartMeter = 2 };

} // namespace lumo
