/*
 * Turns DataNodes into typed fields: each DataReader specialisation is chosen by the field's type
 * and writes into an existing variable. Containers and records call the readers of their elements,
 * so nested types work without further code. Bad data throws through DataNode::Fail with the place
 * of the node. References are the exception to reading at once: they queue a lookup in the
 * LoadContext, so the fields being filled must stay at their addresses until RunDeferred has run.
 */
#pragma once
// DataReaders for the plain field types. Asset references have theirs next to their types.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Schema.h"
#include "engine/render/Colour.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tartlet {

class Object;

template <>
struct DataReader<bool> {
    static void Read(const DataNode& node, bool& out, LoadContext&) { out = node.AsBool(); }
};

template <typename V>
    requires(std::is_integral_v<V> && !std::is_same_v<V, bool>)
struct DataReader<V> {
    static void Read(const DataNode& node, V& out, LoadContext&) { out = static_cast<V>(node.AsInt64()); }
};

template <typename V>
    requires std::is_floating_point_v<V>
struct DataReader<V> {
    static void Read(const DataNode& node, V& out, LoadContext&) { out = static_cast<V>(node.AsDouble()); }
};

template <>
struct DataReader<std::string> {
    // A null node gives empty text here, as AsText allows it.
    static void Read(const DataNode& node, std::string& out, LoadContext&) { out = node.AsText(); }
};

// ---- enums: TARTLET_ENUM(Type, "First", "Second", ...) names the values 0, 1, ...; data may
// use a name or a number. An enum without names reads numbers only.

template <typename E>
struct EnumNames {
    // The default for enums without TARTLET_ENUM; the readers below test it before touching names,
    // which does not exist here.
    static constexpr bool known = false;
};

template <typename E>
    requires std::is_enum_v<E>
struct DataReader<E> {
    static void Read(const DataNode& node, E& out, LoadContext&) {
        // This has to be if constexpr, because names would not compile for an enum without them.
        if constexpr (EnumNames<E>::known) {
            const auto& names = EnumNames<E>::names;
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (node.IsScalar() && node.scalar == names[i]) {
                    // The position in the list is the value: with names "Off", "On" the text On
                    // gives 1.
                    out = static_cast<E>(i);
                    return;
                }
            }
        }
        // A word that matches no name also gets here, and AsInt fails on it with the node's place.
        out = static_cast<E>(node.AsInt());
    }
};

/// The name of an enum value, or its number.
template <typename E>
std::string EnumName(E value) {
    // A value past the last name, or a negative one that becomes a huge index, is written as its
    // number.
    if constexpr (EnumNames<E>::known) {
        auto index = static_cast<std::size_t>(value);
        if (index < EnumNames<E>::names.size()) return std::string(EnumNames<E>::names[index]);
    }
    return std::to_string(static_cast<long long>(value));
}

// Use it at global scope, as it specialises a template of tartlet by its qualified name. The names
// must follow the enum's values from 0 without gaps, since only their position links the two.
#define TARTLET_ENUM(Type, ...)                            \
    template <>                                            \
    struct tartlet::EnumNames<Type> {                      \
        static constexpr bool known = true;                \
        static constexpr std::array names = {__VA_ARGS__}; \
    }

// ---- vectors of numbers: [x, y] or {x: , y: }

namespace detail {
// Fills the first N axes from a list, a map or a single number. A map changes only the axes it
// names: {y: 2} read into (1, 1, 1) leaves (1, 2, 1), so defaults survive.
template <int N, typename V>
void ReadVector(const DataNode& node, V& out) {
    static constexpr const char* axes[] = {"x", "y", "z", "w"};
    if (node.IsSequence()) {
        if (static_cast<int>(node.items.size()) != N) node.Fail("expected " + std::to_string(N) + " numbers");
        for (int i = 0; i < N; ++i) out[i] = node.items[i].AsFloat();
        return;
    }
    if (node.IsMap()) {
        for (const auto& [key, value] : node.entries) {
            int axis = -1;
            // Only the first N axis names are tried, so "z" is an unknown axis for a vec2.
            for (int i = 0; i < N; ++i) {
                if (key == axes[i]) axis = i;
            }
            if (axis < 0) value.Fail("unknown axis '" + key + "'");
            out[axis] = value.AsFloat();
        }
        return;
    }
    if (node.IsScalar() && N >= 2) {  // one number sets every axis
        float value = node.AsFloat();
        for (int i = 0; i < N; ++i) out[i] = value;
        return;
    }
    node.Fail("expected a vector");
}
}  // namespace detail

template <>
struct DataReader<glm::vec2> {
    static void Read(const DataNode& node, glm::vec2& out, LoadContext&) { detail::ReadVector<2>(node, out); }
};
template <>
struct DataReader<glm::vec3> {
    static void Read(const DataNode& node, glm::vec3& out, LoadContext&) {
        // Without this case two numbers would fail ReadVector's count of 3. Reading [4, 5] into
        // (0, 0, 9) gives (4, 5, 9).
        if (node.IsSequence() && node.items.size() == 2) {  // [x, y] keeps z
            out.x = node.items[0].AsFloat();
            out.y = node.items[1].AsFloat();
            return;
        }
        detail::ReadVector<3>(node, out);
    }
};
template <>
struct DataReader<glm::vec4> {
    static void Read(const DataNode& node, glm::vec4& out, LoadContext&) { detail::ReadVector<4>(node, out); }
};

/// "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1.
template <>
struct DataReader<Colour> {
    static void Read(const DataNode& node, Colour& out, LoadContext&) {
        if (node.IsSequence() && (node.items.size() == 3 || node.items.size() == 4)) {
            auto channel = [&](std::size_t i) {
                // Clamping first keeps the result within a byte, and adding 0.5 rounds to nearest
                // instead of down: 0.5 becomes 127.5, then 128.
                return static_cast<std::uint8_t>(std::clamp(node.items[i].AsFloat(), 0.0f, 1.0f) * 255 + 0.5f);
            };
            // Three channels mean an opaque colour.
            out = {channel(0), channel(1), channel(2), node.items.size() == 4 ? channel(3) : std::uint8_t{255}};
            return;
        }
        // A list of any other length comes here too and fails in AsText.
        auto parsed = Colour::ParseHex(node.AsText());
        if (!parsed) node.Fail("expected a colour like \"#ff8040\", found '" + node.scalar + "'");
        out = *parsed;
    }
};

// ---- containers

template <typename V>
struct DataReader<std::vector<V>> {
    // The list in the data replaces the old contents, and a null node leaves the vector empty.
    static void Read(const DataNode& node, std::vector<V>& out, LoadContext& context) {
        out.clear();
        if (node.IsNull()) return;
        if (!node.IsSequence()) node.Fail("expected a list");
        // The vector gets its full size before any element is read, because a Ref reader keeps the
        // address of its element until RunDeferred. Growing it step by step would move the
        // elements and leave those addresses dangling.
        out.resize(node.items.size());
        for (std::size_t i = 0; i < node.items.size(); ++i) DataReader<V>::Read(node.items[i], out[i], context);
    }
};

template <typename V, std::size_t N>
struct DataReader<std::array<V, N>> {
    // The length is fixed, so a shorter list or a null node fails instead of leaving elements
    // unset.
    static void Read(const DataNode& node, std::array<V, N>& out, LoadContext& context) {
        if (!node.IsSequence() || node.items.size() != N) node.Fail("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i) DataReader<V>::Read(node.items[i], out[i], context);
    }
};

// ---- records: structs with a static Describe(Schema<R>&)

template <typename R>
concept Describable = requires(Schema<R>& schema) { R::Describe(schema); };

template <typename R>
    requires(Describable<R> && !std::is_base_of_v<Handled, R>)
struct DataReader<R> {
    static void Read(const DataNode& node, R& out, LoadContext& context) {
        if (!node.IsMap()) node.Fail("expected a map of fields");
        ReadFields(RecordType<R>(), &out, node, context);
    }
};

// ---- references by path, resolved when the tree is complete

template <typename T>
struct DataReader<Ref<T>> {
    // Clears the reference now and fills it when the context runs its deferred work, as the target
    // may not have been created yet. Null or empty text leaves it cleared.
    static void Read(const DataNode& node, Ref<T>& out, LoadContext& context) {
        out.reset();
        if (node.IsNull() || (node.IsScalar() && node.scalar.empty())) return;
        // Taken now, because the context's current object may have changed by the time the lookup
        // runs.
        Object* from = context.object();
        std::string path = node.AsText();
        // out and context are captured by reference and must outlive the lookup; path and node are
        // copies, so a late failure can still name its place.
        context.Defer([&out, &context, from, path, node] {
            Object* target = context.Resolve(from, path, node);
            if constexpr (std::is_same_v<T, Object>) {
                out = Ref<Object>(target);
            } else {
                // The path always names an object; for other types the component is then fetched
                // from it, and a missing one is an error at the node.
                T* component = target->template GetComponent<T>();
                if (!component) node.Fail("'" + path + "' has no component of the wanted type");
                out = Ref<T>(component);
            }
        });
    }
};

}  // namespace tartlet
