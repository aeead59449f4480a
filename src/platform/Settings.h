#pragma once
// The game's settings: host names, ports, keys and links, as a flat map of text values. The app
// loads the shipped assets/settings.yaml, then each `--settings FILE` in order, then each
// `--set key=value`, later ones winning. Components read typed values with a default; a value that
// does not parse as the asked type gives the default and a warning. Values may be secrets (the game
// server's key, the balance sheet's password), so nothing here ever logs a value.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

class Settings {
public:
    /// What the command line gave: `--settings FILE` and `--set key=value`, in order.
    struct Overrides {
        std::vector<std::filesystem::path> files;
        std::vector<std::string> assignments;
    };

    /// The shipped file, then the overrides. On any error (a missing or malformed file, an
    /// assignment without '=') the result is empty and `error` names the file or the assignment.
    static std::optional<Settings> Load(const std::filesystem::path& shippedFile, const Overrides& overrides,
                                        std::string& error);

    /// Merges one YAML file: a map of keys to scalar values. Nested maps and lists are errors.
    bool MergeFile(const std::filesystem::path& file, std::string& error);
    /// Merges one "key=value" (the value may be empty, and may itself contain '=').
    bool MergeAssignment(std::string_view assignment, std::string& error);

    void Set(std::string_view key, std::string_view value);
    bool Has(std::string_view key) const;

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    /// true/false, yes/no, on/off, 1/0, in any case.
    bool GetBool(std::string_view key, bool fallback = false) const;

    std::vector<std::string> Keys() const;

private:
    const std::string* Find(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace tartlet
