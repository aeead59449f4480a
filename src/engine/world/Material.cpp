/*
 * Stores a drawable's named numbers and texture transforms, and reads them, along with its layers,
 * from scene data. Both kinds of name live in small lists searched by the FindNamed templates and
 * written through SetNamed, which keeps each name unique. The data readers fill a Material through
 * the same setters that running code uses, so loaded and later values follow the same rules.
 */
#include "engine/world/Material.h"

#include <algorithm>

namespace tartlet {
namespace {

template <typename V>
auto FindNamed(std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
}

template <typename V>
auto FindNamed(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == name; });
}

// Replacing a value leaves its entry where it is; only a new name goes to the end. This is what
// keeps the names in the order they were first set.
template <typename V>
void SetNamed(std::vector<std::pair<std::string, V>>& list, std::string_view name, const V& value) {
    auto found = FindNamed(list, name);
    if (found != list.end()) {
        found->second = value;
    } else {
        list.emplace_back(std::string(name), value);
    }
}

}  // namespace

void MaterialLayer::Describe(Schema<MaterialLayer>& schema) {
    // The one required field; the others keep the defaults of the struct when the data leaves them
    // out.
    schema.Field("sprite", &MaterialLayer::sprite).Required();
    schema.Field("texture", &MaterialLayer::texture);
    schema.Field("alpha", &MaterialLayer::alpha);
    schema.Field("colour", &MaterialLayer::colour);
    schema.Field("blend", &MaterialLayer::blend);
}

std::optional<float> Material::Number(std::string_view name) const {
    auto found = FindNamed(numbers_, name);
    // An empty result means the name was never set, which differs from a stored 0: NumberOr
    // returns that 0, not its fallback.
    if (found == numbers_.end()) return std::nullopt;
    return found->second;
}

void Material::Number(std::string_view name, float value) {
    SetNamed(numbers_, name, value);
}

TextureTransform Material::Texture(std::string_view name) const {
    auto found = FindNamed(textures_, name);
    return found == textures_.end() ? TextureTransform{} : found->second;
}

void Material::Texture(std::string_view name, const TextureTransform& value) {
    SetNamed(textures_, name, value);
}

// Texture returns a copy, so the change has to be written back. Starting from the current value
// keeps the scale: a "main" scaled [2, 1] is still scaled [2, 1] after its offset moves.
void Material::TextureOffset(std::string_view name, glm::vec2 offset) {
    TextureTransform value = Texture(name);
    value.offset = offset;
    Texture(name, value);
}

void Material::TextureScale(std::string_view name, glm::vec2 scale) {
    TextureTransform value = Texture(name);
    value.scale = scale;
    Texture(name, value);
}

// Changes only the fields named in the data, so the caller must pass in a transform that already
// holds the defaults.
void DataReader<TextureTransform>::Read(const DataNode& node, TextureTransform& out, LoadContext& context) {
    if (!node.IsMap()) node.Fail("expected {offset: [x, y], scale: [x, y]}");
    for (const auto& [key, value] : node.entries) {
        if (key == "offset") {
            DataReader<glm::vec2>::Read(value, out.offset, context);
        } else if (key == "scale") {
            DataReader<glm::vec2>::Read(value, out.scale, context);
        } else {
            value.Fail("unknown texture field '" + key + "' (offset, scale)");
        }
    }
}

void DataReader<Material>::Read(const DataNode& node, Material& out, LoadContext& context) {
    // Starts from an empty material, so reading into one already in use replaces it and never
    // merges; a null node therefore yields the default material.
    out = Material{};
    if (node.IsNull()) return;
    if (!node.IsMap()) node.Fail("expected a material: {numbers, textures, layers}");
    for (const auto& [key, value] : node.entries) {
        if (key == "numbers") {
            if (!value.IsMap()) value.Fail("expected a map of names to numbers");
            for (const auto& [name, number] : value.entries) out.Number(name, number.AsFloat());
        } else if (key == "textures") {
            if (!value.IsMap()) value.Fail("expected a map of names to {offset, scale}");
            for (const auto& [name, texture] : value.entries) {
                // Declared inside the loop so that each texture starts from offset 0 and scale 1,
                // with nothing carried over from the one before.
                TextureTransform transform;
                DataReader<TextureTransform>::Read(texture, transform, context);
                out.Texture(name, transform);
            }
        } else if (key == "layers") {
            // Layers are stored with their names unresolved, so "layers" may come before the
            // "numbers" and "textures" it mentions.
            DataReader<std::vector<MaterialLayer>>::Read(value, out.layers_, context);
        } else {
            value.Fail("unknown material field '" + key + "' (numbers, textures, layers)");
        }
    }
}

}  // namespace tartlet
