#pragma once
// SHA-256 as lower-case hex text. Preferences use it as the checksum line of their file, and content
// bundles check downloads and the files inside them against it. The library stays in the .cpp.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace tartlet {

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(std::string_view bytes);
    /// The digest of everything fed so far, 64 hex digits. Ends this hasher.
    std::string FinishHex();

    static std::string Hex(std::string_view bytes);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace tartlet
