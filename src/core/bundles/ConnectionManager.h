#pragma once
// Reachability and the content version. `isOnline` is the result of the last probe (a GET of the
// root of the maker's second host; any answer without a request error counts); `manifestVersion`
// is the content version number from the maker's web server ("version.php" in the content
// folder), stored in the preference "MANIFESTVERSION" for offline starts. The bundle manager keys
// the manifest bundle by it. `inst` is the manager found in the scene (or the kept objects), looked
// up again once the stored one is gone.

#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tartlet {

class ConnectionManager : public Component {
public:
    static void Describe(Schema<ConnectionManager>& schema);

    static constexpr std::string_view kVersionKey = "MANIFESTVERSION";

    static ConnectionManager* inst();

    /// Waits for the probe and sets isOnline.
    Routine CheckInternetConnection();
    /// Sets manifestVersion: from the server when online, else from the preference.
    Routine CheckMnifestVersion();

    /// The content folder on the maker's web server ("<web.host><content.basePath>").
    static std::string ContentFolder();

    bool isOnline = true;
    std::int32_t manifestVersion = 0;

private:
    static inline Ref<ConnectionManager> inst_;
};

}  // namespace tartlet
