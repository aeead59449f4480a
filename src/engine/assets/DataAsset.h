#pragma once
// Data assets: a record (a struct with a static Describe) kept in a file of its own under
// assets/data/<name>.yaml, loaded once and shared by every component that names it. A component
// holds an `AssetRef<T>` field; the loader reads the file on first use and checks it as strictly as
// a scene. Reward tables, medal lists and balance catalogues live in such files.
//
//   struct MedalData { std::vector<Medal> medals; static void Describe(Schema<MedalData>&); };
//   schema.Field("medals", &UIRatingPanel::medals);   // AssetRef<MedalData>; in data: medals: rating/Medals

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Readers.h"

#include <memory>
#include <string>

namespace tartlet {

template <typename T>
struct AssetRef {
    std::string name;
    std::shared_ptr<const T> asset;

    explicit operator bool() const { return asset != nullptr; }
    const T* operator->() const { return asset.get(); }
    const T& operator*() const { return *asset; }
};

/// Loads (once) the data asset `name` as a T; a DataError on a missing or bad file.
template <typename T>
std::shared_ptr<const T> LoadDataAsset(Engine& engine, const std::string& name) {
    Assets& assets = engine.assets();
    const std::string key = name + "#" + typeid(T).name();
    if (auto cached = assets.CachedData(key)) return std::static_pointer_cast<const T>(cached);
    const std::string path = assets.Find("data/" + name + ".yaml");
    if (path.empty()) throw DataError("no data asset '" + name + "'");
    DataNode root = ParseYamlFile(path);
    auto asset = std::make_shared<T>();
    LoadContext context(engine, engine.scene());
    DataReader<T>::Read(root, *asset, context);
    context.RunDeferred();
    assets.CacheData(key, asset);
    return asset;
}

template <typename T>
struct DataReader<AssetRef<T>> {
    static void Read(const DataNode& node, AssetRef<T>& out, LoadContext& context) {
        out = {};
        if (node.IsNull() || (node.IsScalar() && node.scalar.empty())) return;
        out.name = node.AsText();
        try {
            out.asset = LoadDataAsset<T>(context.engine(), out.name);
        } catch (const DataError& error) {
            node.Fail(error.what());
        }
    }
};

}  // namespace tartlet
