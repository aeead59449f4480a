#pragma once
// Declaring a component's or a record's fields and operations once. The loader reads fields from
// DataNodes by name; buttons, animation events, messages and delayed calls call operations by name.
//
//   static void Describe(Schema<HeartPulse>& schema) {
//       schema.Field("heart", &HeartPulse::heart).Required();
//       schema.Operation("BeatOnce", &HeartPulse::BeatOnce);
//   }
//
// A field's type is read by DataReader<V>; readers exist for numbers, bool, text, enums with
// names (TARTLET_ENUM), glm vectors, Color, std::vector, records that have a Describe, Refs to
// objects and components (paths, resolved once the whole tree exists) and the engine's asset
// references (SpriteRef, TemplateRef, Term, Callback ...), each next to its type.

#include "engine/core/Handle.h"
#include "engine/core/Value.h"
#include "engine/data/DataNode.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace tartlet {

class Component;
class Object;
class LoadContext;

struct FieldInfo {
    std::string name;
    bool required = false;
    std::function<void(void* self, const DataNode& node, LoadContext& context)> read;
};

struct OperationInfo {
    std::string name;
    int arity = 0;
    std::function<void(void* self, const Value& argument)> call;
};

/// What the engine knows of one component or record type.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<std::string> baseNames;                  // every base with a schema, nearest first
    std::function<std::unique_ptr<Component>()> create;  // none for records
    std::function<void*(Component*)> self;               // Component* to the type's own pointer
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    /// True when this type is `name` or derives from a type of that name.
    bool IsA(std::string_view name) const;
};

/// All component types, registered from their own files by TARTLET_COMPONENT. A type's schema is
/// built on first use, after static initialisation, so bases can be looked up in any order.
class TypeRegistry {
public:
    static void Add(const char* name, std::type_index type, std::function<TypeInfo()> build);
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static std::vector<const TypeInfo*> All();
};

/// Fields of `self` read from a map node; unknown keys and missing required fields fail.
void ReadFields(const TypeInfo& type, void* self, const DataNode& map, LoadContext& context,
                std::initializer_list<std::string_view> ignoredKeys = {});

template <typename V, typename Enable = void>
struct DataReader;  // specialised per type: static void Read(const DataNode&, V&, LoadContext&)

template <typename T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : info_(info) {}

    class FieldBuilder {
    public:
        explicit FieldBuilder(TypeInfo& info, std::size_t index) : info_(info), index_(index) {}
        FieldBuilder& Required() {
            info_.fields[index_].required = true;
            return *this;
        }

    private:
        TypeInfo& info_;
        std::size_t index_;
    };

    template <typename V>
    FieldBuilder Field(std::string name, V T::* member) {
        FieldInfo field;
        field.name = std::move(name);
        field.read = [member](void* self, const DataNode& node, LoadContext& context) {
            DataReader<V>::Read(node, static_cast<T*>(self)->*member, context);
        };
        info_.fields.push_back(std::move(field));
        return FieldBuilder(info_, info_.fields.size() - 1);
    }

    /// An operation callable by name with no argument or one (bool, int, float, text, object).
    template <typename C, typename R, typename... A>
        requires std::is_base_of_v<C, T>
    void Operation(std::string name, R (C::*method)(A...)) {
        static_assert(sizeof...(A) <= 1, "operations take at most one argument");
        OperationInfo operation;
        operation.name = std::move(name);
        operation.arity = sizeof...(A);
        operation.call = [method](void* self, const Value& argument) {
            T* target = static_cast<T*>(self);
            if constexpr (sizeof...(A) == 0) {
                (target->*method)();
            } else {
                (target->*method)(ValueAs<std::decay_t<A>>(argument)...);
            }
        };
        info_.operations.push_back(std::move(operation));
    }

    /// Takes over the fields and operations of a base class that has a schema of its own.
    template <typename B>
        requires std::is_base_of_v<B, T>
    void Base() {
        TypeInfo unregistered;
        const TypeInfo* base = TypeRegistry::Find(typeid(B));
        if (!base) {
            Schema<B> schema(unregistered);
            B::Describe(schema);
            base = &unregistered;
        } else {
            info_.baseNames.push_back(base->name);
        }
        info_.baseNames.insert(info_.baseNames.end(), base->baseNames.begin(), base->baseNames.end());
        for (const FieldInfo& field : base->fields) {
            FieldInfo copy = field;
            copy.read = [read = field.read](void* self, const DataNode& node, LoadContext& context) {
                read(static_cast<B*>(static_cast<T*>(self)), node, context);
            };
            info_.fields.push_back(std::move(copy));
        }
        for (const OperationInfo& operation : base->operations) {
            OperationInfo copy = operation;
            copy.call = [call = operation.call](void* self, const Value& argument) {
                call(static_cast<B*>(static_cast<T*>(self)), argument);
            };
            info_.operations.push_back(std::move(copy));
        }
    }

    TypeInfo& info() { return info_; }

private:
    TypeInfo& info_;
};

/// The schema of a record type (a struct with a static Describe), made once.
template <typename R>
const TypeInfo& RecordType() {
    static const TypeInfo info = [] {
        TypeInfo made;
        made.type = typeid(R);
        Schema<R> schema(made);
        R::Describe(schema);
        return made;
    }();
    return info;
}

namespace detail {
template <typename T>
struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* name) {
        TypeRegistry::Add(name, typeid(T), [name] {
            TypeInfo info;
            info.name = name;
            info.type = typeid(T);
            info.create = [] { return std::unique_ptr<Component>(new T()); };
            info.self = [](Component* component) -> void* { return static_cast<T*>(component); };
            Schema<T> schema(info);
            T::Describe(schema);
            return info;
        });
    }
};
}  // namespace detail

}  // namespace tartlet

#define TARTLET_CONCAT_INNER(a, b) a##b
#define TARTLET_CONCAT(a, b) TARTLET_CONCAT_INNER(a, b)
/// Registers a component type under its plain class name, in the component's own .cpp.
#define TARTLET_COMPONENT_NAMED(Type, Name) \
    static const ::tartlet::detail::ComponentRegistrar<Type> TARTLET_CONCAT(componentRegistrar_, __COUNTER__){Name};
#define TARTLET_COMPONENT(Type) TARTLET_COMPONENT_NAMED(Type, #Type)
