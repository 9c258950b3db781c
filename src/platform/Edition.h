#pragma once

#include <string>

namespace lumo {

/// The settings of one published edition. A host is "name" or "name:port"; without one, requests fail.
struct Edition {
    std::string appName = "루모";
    std::string apiHost;
    std::string pushHost;
    std::string publisherHost;
    /// The decimal number inside the ad unit ids.
    std::string adAccountCode = "0";
    /// Links that hold this text stay inside a promotion's web view; empty for none.
    std::string clickHost;
    /// Read for the push environment and for the runtime version that ends its namespace.
    std::string appDescriptor = R"(<application xmlns="urn:lumo:application/1.0">
    <key>aps-environment</key>
    <string>development</string>
</application>)";
};

} // namespace lumo
