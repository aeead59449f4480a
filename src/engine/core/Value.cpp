/*
 * Converts the variant that carries a call's argument to the type the receiver wants. Each ValueAs
 * specialisation tries the alternatives it accepts one by one, and whatever is left ends in
 * Mismatch, which throws an EngineFault quoting the value as text. An empty Value is accepted by
 * every specialisation here and gives false, zero, empty text or an empty Ref.
 */
#include "engine/core/Value.h"

#include "engine/core/Object.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace tartlet {
namespace {

// NaN must go first, since it fails both comparisons and would reach a cast that is undefined for
// it. The largest int rounds up to 2147483648 as a float, so >= also stops that value, which no
// longer fits.
int SaturatingInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

[[noreturn]] void Mismatch(const char* wanted, const Value& value) {
    throw EngineFault(fmt::format("an operation wants {} but got '{}'", wanted, ValueToText(value)));
}

}  // namespace

std::string ValueToText(const Value& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const { return fmt::format("{}", v); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const Ref<Object>& v) const { return v ? v->name() : std::string("none"); }
    };
    return std::visit(Visitor{}, value);
}

template <>
bool ValueAs<bool>(const Value& value) {
    if (auto* v = std::get_if<bool>(&value)) return *v;
    if (auto* v = std::get_if<int>(&value)) return *v != 0;
    if (std::holds_alternative<std::monostate>(value)) return false;
    // Only these exact spellings count: "1" or "True" goes on to Mismatch.
    if (auto* v = std::get_if<std::string>(&value)) {
        if (*v == "true") return true;
        if (*v == "false" || v->empty()) return false;
    }
    Mismatch("true or false", value);
}

template <>
int ValueAs<int>(const Value& value) {
    if (auto* v = std::get_if<int>(&value)) return *v;
    if (auto* v = std::get_if<float>(&value)) return SaturatingInt(*v);
    if (auto* v = std::get_if<bool>(&value)) return *v ? 1 : 0;
    if (std::holds_alternative<std::monostate>(value)) return 0;
    if (auto* v = std::get_if<std::string>(&value)) {
        try {
            std::size_t used = 0;
            long long parsed = std::stoll(*v, &used);
            // stoll stops at the first character that is no digit, so "12abc" gives used = 2
            // against a size of 5 and falls through to Mismatch.
            if (used == v->size()) return SaturatingInt(static_cast<float>(parsed));
        } catch (const std::exception&) {
            Mismatch("a whole number", value);  // no number at all, or one beyond any integer
        }
    }
    Mismatch("a whole number", value);
}

// A bool is not accepted here, although the int version turns it into 1 or 0.
template <>
float ValueAs<float>(const Value& value) {
    if (auto* v = std::get_if<float>(&value)) return *v;
    if (auto* v = std::get_if<int>(&value)) return static_cast<float>(*v);
    if (std::holds_alternative<std::monostate>(value)) return 0;
    if (auto* v = std::get_if<std::string>(&value)) {
        try {
            std::size_t used = 0;
            float parsed = std::stof(*v, &used);
            if (used == v->size()) return parsed;
        } catch (const std::exception&) {
            Mismatch("a number", value);  // no number at all, or one beyond any float
        }
    }
    Mismatch("a number", value);
}

template <>
std::string ValueAs<std::string>(const Value& value) {
    return ValueToText(value);
}

// Text is not looked up as an object's name; it is a mismatch.
template <>
Ref<Object> ValueAs<Ref<Object>>(const Value& value) {
    if (auto* v = std::get_if<Ref<Object>>(&value)) return *v;
    if (std::holds_alternative<std::monostate>(value)) return {};
    Mismatch("an object", value);
}

}  // namespace tartlet
