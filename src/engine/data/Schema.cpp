/*
 * Keeps one process-wide list of registered component types and turns an entry's build callback
 * into a TypeInfo the first time it is looked up. Building a derived type can call back into Find
 * for its base, so lookups nest. ReadFields then walks a data map with a TypeInfo, handing each
 * value to the reader of the field with that key.
 */
#include "engine/data/Schema.h"

#include "engine/data/LoadContext.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <typeindex>

namespace tartlet {
namespace {

struct Registration {
    std::string name;
    std::type_index type;
    std::function<TypeInfo()> build;
    // Held by pointer so that the address handed out by Find stays the same when the vector grows
    // and moves its registrations.
    std::unique_ptr<TypeInfo> info;
    bool building = false;
};

// A function-local static, made on the first call, so static registrars in other source files can
// call Add in whichever order they are initialised.
std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

const TypeInfo* Built(Registration& registration) {
    if (!registration.info) {
        if (registration.building) return nullptr;  // a base that names itself: no schema
        registration.building = true;
        registration.info = std::make_unique<TypeInfo>(registration.build());
        registration.building = false;
    }
    return registration.info.get();
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view wanted) const {
    // The last declaration wins, so a derived type can redeclare a base's field.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        if (it->name == wanted) return &*it;
    }
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view wanted) const {
    // Searched from the back like the fields: Base appends its copies, so an operation declared
    // after it under the same name is found first.
    for (auto it = operations.rbegin(); it != operations.rend(); ++it) {
        if (it->name == wanted) return &*it;
    }
    return nullptr;
}

bool TypeInfo::IsA(std::string_view wanted) const {
    return name == wanted || std::find(baseNames.begin(), baseNames.end(), wanted) != baseNames.end();
}

void TypeRegistry::Add(const char* name, std::type_index type, std::function<TypeInfo()> build) {
    auto& all = Registrations();
    for (const Registration& existing : all) {
        if (existing.name == name) throw std::logic_error(fmt::format("component '{}' is registered twice", name));
    }
    all.push_back({name, type, std::move(build), nullptr});
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    for (Registration& registration : Registrations()) {
        if (registration.name == name) return Built(registration);
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    for (Registration& registration : Registrations()) {
        if (registration.type == type) return Built(registration);
    }
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (Registration& registration : Registrations()) all.push_back(Built(registration));
    return all;
}

void ReadFields(const TypeInfo& type, void* self, const DataNode& map, LoadContext& context,
                std::initializer_list<std::string_view> ignoredKeys) {
    for (const auto& [key, value] : map.entries) {
        if (std::find(ignoredKeys.begin(), ignoredKeys.end(), key) != ignoredKeys.end()) continue;
        const FieldInfo* field = type.FindField(key);
        if (!field) value.Fail(fmt::format("{} has no field '{}'", type.name.empty() ? "record" : type.name, key));
        field->read(self, value, context);
    }
    // Checks presence in the map, not what was read. A base's copied field keeps its own required
    // flag, so it still counts after a derived type redeclares the name.
    for (const FieldInfo& field : type.fields) {
        if (field.required && !map.Get(field.name)) {
            map.Fail(fmt::format("{} needs the field '{}'", type.name.empty() ? "record" : type.name, field.name));
        }
    }
}

}  // namespace tartlet
