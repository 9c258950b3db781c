/*
 * Makes a uniquely named directory under the system's temporary folder and removes it at
 * destruction.
 */
#include "backends/headless/TemporaryDirectory.h"

#include <cstdlib>
#include <fstream>

namespace lumo {

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory()
{
    std::string name = fs::temp_directory_path() / "lumo-XXXXXX";
    // Replaces the X's in place, so `name` is the real path only afterwards.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    path_ = name;
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TemporaryDirectory::write(const fs::path& name, std::string_view content) const
{
    fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    // The flush brings a failed write to light before the stream's state is tested.
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush))
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

} // namespace lumo
