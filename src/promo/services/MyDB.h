#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace lumo {

class SaveGame;
struct Platform;

/// Reports the install to the edition's server.
class MyDB {
public:
    /// Only an answer that says the report was taken is recorded; after any other, the next start reports
    /// again.
    void _install(const Platform& platform, SaveGame& save);

private:
    Handle request_;
};

/// Asks the edition's server for the address of the game's trailer.
class MyMovie {
public:
    void _get_movie_url(const Platform& platform);

    /// Empty until an answer has come.
    std::string movie_url;

private:
    Handle request_;
};

} // namespace lumo
