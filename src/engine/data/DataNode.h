#pragma once
// The engine's own tree of scene data. YAML files are parsed once into DataNodes (yaml-cpp is slow
// and shows only in DataFile.cpp); templates, overrides and instantiation all work on this tree.
// Every node knows its file and line, so a strict loader can say where a mistake is.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tartlet {

/// A mistake in data: unknown name, missing required field, bad value. Carries "file:line: ".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DataEntry;

struct DataNode {
    enum class Kind { Null, Scalar, Sequence, Map };

    Kind kind = Kind::Null;
    std::string scalar;
    bool quoted = false;  // the scalar was written in quotes: always text
    std::vector<DataNode> items;
    std::vector<DataEntry> entries;  // a map keeps the order of its keys
    std::shared_ptr<const std::string> file;
    int line = 0;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsSequence() const { return kind == Kind::Sequence; }
    bool IsMap() const { return kind == Kind::Map; }

    /// A map entry, or nullptr.
    const DataNode* Get(std::string_view key) const;
    DataNode* Get(std::string_view key);
    /// Sets or replaces a map entry, keeping the order of the others.
    DataNode& Set(std::string key, DataNode value);
    void Erase(std::string_view key);

    /// "file:line: " for messages.
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

    /// Scalar readers that fail with the node's place.
    bool AsBool() const;
    int AsInt() const;
    long long AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;

    static DataNode MakeScalar(std::string text);
    static DataNode MakeMap();
    static DataNode MakeSequence();

    /// Deep merge: maps merge key by key (`over` wins), anything else is replaced by `over`.
    static void Merge(DataNode& base, const DataNode& over);
};

struct DataEntry {
    std::string first;
    DataNode second;
};

/// Parses a YAML file or text into a DataNode. Throws DataError with the place of a syntax error.
DataNode ParseYamlFile(const std::string& path);
DataNode ParseYamlText(std::string_view text, const std::string& name);

}  // namespace tartlet
