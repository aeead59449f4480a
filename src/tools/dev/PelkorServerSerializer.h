#pragma once
// The codec of the maker's web tools: the PHP serialize text format ("i:1;", "s:5:\"hello\";",
// "a:2:{i:0;b:1;i:1;N;}"). Nothing in the app calls it; it ships with the tools, and its
// self-checks (TestSerialize, TestUnserialize, TestComplex) are operations for a developer.
//
// A value is null, a text, a bool, a 32-bit integer, a double, a list or a table. Lists and tables
// are shared: a container may hold itself, and Serialize cuts such a loop with "N;" by the
// container's identity. Unserialize checks every length, count and the nesting depth against the
// text and fails the read (no value, the reason given) instead of reading past the end.
//
// With `XMLSafe` on (the default) line ends travel as LF: CR LF and lone CR become LF on writing,
// and LF becomes CR LF on reading. Text lengths count 16-bit units, as the web tools do.

#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct PhpValue;
using PhpList = std::vector<PhpValue>;
/// Keys are values themselves; enumeration keeps insertion order.
using PhpTable = std::vector<std::pair<PhpValue, PhpValue>>;

struct PhpValue {
    using Variant = std::variant<std::monostate, std::string, bool, std::int32_t, double, std::shared_ptr<PhpList>,
                                 std::shared_ptr<PhpTable>>;
    Variant value;

    PhpValue() = default;
    PhpValue(std::nullptr_t) {}
    PhpValue(const char* text) : value(std::string(text)) {}
    PhpValue(std::string text) : value(std::move(text)) {}
    PhpValue(bool flag) : value(flag) {}
    PhpValue(std::int32_t number) : value(number) {}
    PhpValue(double number) : value(number) {}
    PhpValue(std::shared_ptr<PhpList> list) : value(std::move(list)) {}
    PhpValue(std::shared_ptr<PhpTable> table) : value(std::move(table)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value); }
    template <typename T>
    const T* as() const {
        return std::get_if<T>(&value);
    }
    const PhpList* list() const;
    const PhpTable* table() const;
};

/// Equal kinds and equal contents; containers compare deeply (no loops).
bool operator==(const PhpValue& a, const PhpValue& b);

class PelkorServerSerializer : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<PelkorServerSerializer>& schema);

    std::string Serialize(const PhpValue& value);
    /// The value at the start of `text`, or none with the reason in `error`.
    std::optional<PhpValue> Unserialize(std::string_view text, std::string* error = nullptr);

    /// Each gives the failed checks' texts ("serialize bool failed, ..."), empty when all pass, and
    /// logs them as an error.
    std::string TestSerialize();
    std::string TestUnserialize();
    std::string TestComplex();

    bool XMLSafe = true;
    /// The containers written so far during one Serialize, by identity rather than by a hash of
    /// their contents, so that two equal but distinct lists are both written in full.
    std::vector<const void*> hashes;
    static constexpr int kMaxDepth = 64;

private:
    void Write(const PhpValue& value, std::string& out);
    std::optional<PhpValue> Read(std::string_view text, std::size_t& pos, int depth, std::string& error);
    void RunTestSerialize() { TestSerialize(); }
    void RunTestUnserialize() { TestUnserialize(); }
    void RunTestComplex() { TestComplex(); }
};
