#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lumo {

/// A development server on loopback that plays the API, push and publisher hosts of an edition.
/// It serves from its own threads for as long as it lives.
class EditionServer {
public:
    static constexpr int anyFreePort = 0;

    /// Throws std::runtime_error when the port is taken or a page is missing.
    explicit EditionServer(int port = anyFreePort);
    ~EditionServer();

    /// "127.0.0.1:PORT".
    const std::string& host() const;
    /// The path and query of every request so far, as they were sent, oldest first.
    std::vector<std::string> requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace lumo
