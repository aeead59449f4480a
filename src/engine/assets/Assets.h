#pragma once
// Where the game's files are, and the cache of parsed templates. Asset roots are searched in
// order (the build's assets folder first). A template is a YAML file below templates/; `use:`
// makes an object from another template, with the object's own keys laid over it:
//
//   use: kit/Popup                  # the template's object data
//   name: HeartCard                 # own keys win over the template's
//   HeartPulse: {interval: 2}       # component fields merge into the template's
//   children: [...]                 # appended to the template's children
//   set: {Title/Text: {Text: {term: Hearts}}, Close: {active: false}}   # overrides by path
//
// Expanding resolves every `use:` (nested too) once; instantiation then reads the expanded tree.
//
// Parsing is the slow part of a load (yaml-cpp), so a background scene load also parses ahead, on
// its own thread, the template and animation files that the scene names (Prefetch); the main
// thread then takes those trees in ParseFile instead of reading the files itself.

#include "engine/data/DataNode.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tartlet {

class Assets {
public:
    explicit Assets(std::vector<std::string> roots);
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    /// The full path of a file below the asset roots, or empty when no root has it.
    std::string Find(std::string_view relative) const;
    const std::vector<std::string>& roots() const { return roots_; }

    /// The expanded object data of a template; fails with a DataError when missing or bad.
    std::shared_ptr<const DataNode> Template(std::string_view name);
    bool HasTemplate(std::string_view name) const;
    std::vector<std::string> TemplateNames() const;
    /// Expands `use:`, `children:` and `set:` of one object's data, recursively.
    DataNode Expand(const DataNode& object);

    /// A scene file, parsed (not expanded). Safe to call from a loading thread.
    static DataNode ParseScene(const std::string& path);
    /// A YAML file: the tree that Prefetch parsed ahead, when it has it (once), else parsed now.
    /// Fails with a DataError.
    DataNode ParseFile(const std::string& path);
    /// Parses ahead the files that this data names, templates and animations, and those that they
    /// name in turn, unless already taken. Safe on a loading thread; stops early once `cancelled`.
    void Prefetch(const DataNode& data, const std::atomic<bool>* cancelled = nullptr);
    std::string ScenePath(std::string_view name) const;
    std::vector<std::string> SceneNames() const;

    /// The cache of data assets (see DataAsset.h), by name and type.
    std::shared_ptr<const void> CachedData(const std::string& key) const {
        auto found = data_.find(key);
        return found == data_.end() ? nullptr : found->second;
    }
    void CacheData(const std::string& key, std::shared_ptr<const void> asset) { data_[key] = std::move(asset); }

    /// Lookups that the strict loader uses to check names; the drawing, animation and text
    /// systems install them. A missing one accepts every name.
    std::function<bool(std::string_view)> spriteExists;
    std::function<bool(std::string_view)> termExists;
    std::function<bool(std::string_view)> clipExists;
    std::function<bool(std::string_view)> soundExists;
    /// Called once for each template as it is expanded and cached; the animation system loads the
    /// animation files that it names then, so that making an object of it later reads no file.
    std::function<void(const DataNode&)> templateExpanded;

private:
    struct Prefetched;
    std::vector<std::string> ListBelow(std::string_view folder, std::string_view extension) const;

    std::vector<std::string> roots_;
    std::map<std::string, std::shared_ptr<const DataNode>, std::less<>> templates_;
    std::vector<std::string> expanding_;
    std::map<std::string, std::shared_ptr<const void>, std::less<>> data_;  // to report a template that uses itself
    std::unique_ptr<Prefetched> prefetched_;
};

}  // namespace tartlet
