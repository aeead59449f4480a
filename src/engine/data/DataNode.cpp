/*
 * Implements lookup, editing, strict scalar reading and merging on the data tree. Map entries sit
 * in a vector and are searched in order, which keeps the order of the file at the price of a
 * linear lookup. The readers accept a scalar only when its whole text fits the wanted type;
 * otherwise they end in Fail, which throws a DataError starting with the node's place.
 */
#include "engine/data/DataNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tartlet {

// The kind is not checked: a node without entries just gives nullptr.
const DataNode* DataNode::Get(std::string_view key) const {
    for (const auto& [name, value] : entries) {
        if (name == key) return &value;
    }
    return nullptr;
}

DataNode* DataNode::Get(std::string_view key) {
    return const_cast<DataNode*>(static_cast<const DataNode*>(this)->Get(key));
}

// A node of another kind becomes a map first. The returned reference points into the entries
// vector, so adding a further key to this node may invalidate it.
DataNode& DataNode::Set(std::string key, DataNode value) {
    if (kind != Kind::Map) {
        kind = Kind::Map;
        entries.clear();
    }
    if (DataNode* existing = Get(key)) {
        *existing = std::move(value);
        return *existing;
    }
    entries.push_back({std::move(key), std::move(value)});
    return entries.back().second;
}

void DataNode::Erase(std::string_view key) {
    std::erase_if(entries, [&](const DataEntry& entry) { return entry.first == key; });
}

std::string DataNode::Where() const {
    return fmt::format("{}:{}: ", file ? *file : std::string("<data>"), line);
}

void DataNode::Fail(std::string_view message) const {
    throw DataError(Where() + std::string(message));
}

// Spellings are matched exactly, so "True" fails. Fail never returns, which is why no value
// follows it.
bool DataNode::AsBool() const {
    if (kind == Kind::Scalar) {
        if (scalar == "true" || scalar == "yes" || scalar == "on" || scalar == "1") return true;
        if (scalar == "false" || scalar == "no" || scalar == "off" || scalar == "0") return false;
    }
    Fail(fmt::format("expected true or false, found '{}'", scalar));
}

long long DataNode::AsInt64() const {
    if (kind == Kind::Scalar) {
        long long value = 0;
        const char* begin = scalar.data();
        const char* end = begin + scalar.size();
        // from_chars does not take a leading plus sign, so it is stepped over here.
        if (begin != end && *begin == '+') ++begin;
        auto [rest, error] = std::from_chars(begin, end, value);
        // Both tests are needed: "12px" parses 12 without an error but leaves rest before end, and
        // a number too large for long long sets error.
        if (error == std::errc() && rest == end) return value;
    }
    Fail(fmt::format("expected a whole number, found '{}'", scalar));
}

int DataNode::AsInt() const {
    long long value = AsInt64();
    // 3000000000 passes AsInt64 but is refused here instead of being cut down to an int.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Fail(fmt::format("number {} is out of range", value));
    }
    return static_cast<int>(value);
}

double DataNode::AsDouble() const {
    if (kind == Kind::Scalar) {
        double value = 0;
        const char* begin = scalar.data();
        const char* end = begin + scalar.size();
        if (begin != end && *begin == '+') ++begin;
        auto [rest, error] = std::from_chars(begin, end, value);
        // from_chars also reads "inf" and "nan"; isfinite turns them away.
        if (error == std::errc() && rest == end && std::isfinite(value)) return value;
    }
    Fail(fmt::format("expected a number, found '{}'", scalar));
}

float DataNode::AsFloat() const {
    return static_cast<float>(AsDouble());
}

const std::string& DataNode::AsText() const {
    if (kind == Kind::Scalar) return scalar;
    if (kind == Kind::Null) {
        // The result is a reference, so the empty text for a null node has to outlive the call.
        static const std::string empty;
        return empty;
    }
    Fail("expected text");
}

DataNode DataNode::MakeScalar(std::string text) {
    DataNode node;
    node.kind = Kind::Scalar;
    node.scalar = std::move(text);
    return node;
}

DataNode DataNode::MakeMap() {
    DataNode node;
    node.kind = Kind::Map;
    return node;
}

DataNode DataNode::MakeSequence() {
    DataNode node;
    node.kind = Kind::Sequence;
    return node;
}

// Merging {b: {d: 3}} into {a: 1, b: {c: 2}} gives {a: 1, b: {c: 2, d: 3}}: b is a map on both
// sides and is merged in turn, and new keys go to the end. A list replaces the whole old list.
void DataNode::Merge(DataNode& base, const DataNode& over) {
    if (base.kind == Kind::Map && over.kind == Kind::Map) {
        for (const auto& [key, value] : over.entries) {
            if (DataNode* existing = base.Get(key)) {
                Merge(*existing, value);
            } else {
                base.entries.push_back({key, value});
            }
        }
        return;
    }
    // The copy brings its file and line along, so later messages point at the override.
    base = over;
}

}  // namespace tartlet
