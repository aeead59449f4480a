/*
 * Finds YAML files below the asset roots and turns them into expanded object trees. Template and
 * Expand call each other: a `use` key asks for a template, whose file is expanded in the same way
 * and then cached. ParseFile and Prefetch share the trees parsed ahead, under one mutex. The
 * template cache and the stack of names being expanded have no lock, so Template and Expand belong
 * on one thread.
 */
#include "engine/assets/Assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <set>

namespace tartlet {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kTemplateFolder = "templates";
constexpr std::string_view kSceneFolder = "scenes";
// Where the files that data names by path live: templates and animation data (AnimationLibrary).
constexpr std::string_view kPrefetchFolders[] = {kTemplateFolder, "animations"};

/// Calls `named` with every scalar of the tree that could name a file by its path ("board/Brick"):
/// one word with a slash in it. Sprites and such look the same; they simply find no file.
void ForEachPathLike(const DataNode& node, const std::function<void(const std::string&)>& named) {
    switch (node.kind) {
    case DataNode::Kind::Scalar:
        // "kit/Popup" passes, while "Win 3/4 of them" fails for its spaces. A wrong guess costs no
        // more than a file lookup, so the test can be loose.
        if (node.scalar.find('/') != std::string::npos && node.scalar.find(' ') == std::string::npos &&
            node.scalar.size() < 128)
            named(node.scalar);
        return;
    case DataNode::Kind::Sequence:
        for (const DataNode& item : node.items) ForEachPathLike(item, named);
        return;
    case DataNode::Kind::Map:
        // Only the values are searched, not the keys, so child paths such as `Title/Text` under
        // `set` are not taken for files.
        for (const auto& [key, value] : node.entries) ForEachPathLike(value, named);
        return;
    case DataNode::Kind::Null: return;
    }
}

/// Finds the descendant of expanded object data at a path of child names.
DataNode* FindChild(DataNode& object, std::string_view path) {
    // Each round takes one name off the path: "Title/Text" looks for Title among the children,
    // then for Text among those of Title. An empty path gives the object itself.
    DataNode* at = &object;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        // Without the npos case, npos + 1 would wrap to 0 and the last name would be searched for
        // again and again.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        DataNode* children = at->Get("children");
        if (!children || !children->IsSequence()) return nullptr;
        DataNode* next = nullptr;
        for (DataNode& child : children->items) {
            const DataNode* childName = child.Get("name");
            if (childName && childName->scalar == name) {
                // The first child of that name wins; later ones with the same name cannot be
                // reached by path.
                next = &child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

}  // namespace

/// The trees parsed ahead by loading threads, by full path, until the main thread takes them.
struct Assets::Prefetched {
    std::mutex mutex;
    std::map<std::string, DataNode, std::less<>> trees;
    std::set<std::string, std::less<>> taken;  // parsed by the main thread, or handed to it
};

Assets::Assets(std::vector<std::string> roots)
    : roots_(std::move(roots)), prefetched_(std::make_unique<Prefetched>()) {}

// Defined here, where Prefetched is a complete type, as the unique_ptr needs that to delete it.
Assets::~Assets() = default;

DataNode Assets::ParseFile(const std::string& path) {
    {
        std::lock_guard lock(prefetched_->mutex);
        // Marked under the same lock as the lookup. If a loading thread is parsing this file right
        // now, it sees the mark when it is done and drops its tree.
        prefetched_->taken.insert(path);
        if (auto found = prefetched_->trees.find(path); found != prefetched_->trees.end()) {
            DataNode tree = std::move(found->second);
            prefetched_->trees.erase(found);
            return tree;
        }
    }
    // Runs without the lock, so a slow parse does not hold up a loading thread.
    return ParseYamlFile(path);
}

void Assets::Prefetch(const DataNode& data, const std::atomic<bool>* cancelled) {
    std::set<std::string> seen;
    std::vector<std::string> queue;
    auto enqueue = [&](const std::string& name) {
        // Each name is looked up once per call, which also ends the walk when files name each
        // other in a circle.
        if (!seen.insert(name).second) return;
        for (std::string_view folder : kPrefetchFolders) {
            std::string path = Find(fmt::format("{}/{}.yaml", folder, name));
            if (!path.empty()) queue.push_back(std::move(path));
        }
    };
    ForEachPathLike(data, enqueue);
    // `cancelled` is looked at between files; a parse that has begun runs to its end.
    while (!queue.empty() && !(cancelled && *cancelled)) {
        const std::string path = std::move(queue.back());
        queue.pop_back();
        {
            std::lock_guard lock(prefetched_->mutex);
            // Saves a needless parse. The names inside a skipped file are not followed from here
            // either.
            if (prefetched_->taken.contains(path) || prefetched_->trees.contains(path)) continue;
        }
        DataNode tree;
        try {
            tree = ParseYamlFile(path);
        } catch (const DataError&) {
            continue;  // the main thread parses it again and reports the mistake where it is used
        }
        // Has to come before the tree is moved away below. It also looks for files on disk, so it
        // runs before the lock is taken.
        ForEachPathLike(tree, enqueue);
        std::lock_guard lock(prefetched_->mutex);
        // Checked a second time, because the main thread may have taken the path during the
        // unlocked parse; a tree stored now might never be collected.
        if (!prefetched_->taken.contains(path)) prefetched_->trees.emplace(path, std::move(tree));
    }
}

std::string Assets::Find(std::string_view relative) const {
    for (const std::string& root : roots_) {
        fs::path path = fs::path(root) / relative;
        // With an error code, a path that cannot be checked counts as absent and the next root is
        // tried, instead of an exception ending the search.
        std::error_code error;
        if (fs::exists(path, error)) return path.string();
    }
    return {};
}

std::string Assets::ScenePath(std::string_view name) const {
    return Find(fmt::format("{}/{}.yaml", kSceneFolder, name));
}

bool Assets::HasTemplate(std::string_view name) const {
    // Looks for the file without parsing it, so a template with broken content still counts as
    // present.
    return templates_.contains(name) || !Find(fmt::format("{}/{}.yaml", kTemplateFolder, name)).empty();
}

std::shared_ptr<const DataNode> Assets::Template(std::string_view name) {
    if (auto found = templates_.find(name); found != templates_.end()) return found->second;
    // The stack holds the templates now being expanded. If A uses B and B uses A, it is [A, B]
    // when A is asked for again, and the load fails instead of recursing without end.
    if (std::find(expanding_.begin(), expanding_.end(), name) != expanding_.end()) {
        throw DataError(fmt::format("template '{}' uses itself", name));
    }
    std::string path = Find(fmt::format("{}/{}.yaml", kTemplateFolder, name));
    if (path.empty()) throw DataError(fmt::format("no template '{}'", name));
    expanding_.emplace_back(name);
    DataNode expanded;
    try {
        expanded = Expand(ParseFile(path));
    } catch (...) {
        // Popped on failure too, or a later try would be reported as a template that uses itself.
        // Nothing is cached then, so that try parses the file again.
        expanding_.pop_back();
        throw;
    }
    expanding_.pop_back();
    // "kit/Popup" gets the name "Popup". A template that uses another already has a name by now,
    // either its own or the one taken over.
    if (!expanded.Get("name")) expanded.Set("name", DataNode::MakeScalar(fs::path(path).stem().string()));
    auto shared = std::make_shared<const DataNode>(std::move(expanded));
    templates_.emplace(std::string(name), shared);
    // Runs after caching, so a hook that asks for this template gets the stored tree. Templates it
    // uses have been announced before it.
    if (templateExpanded) templateExpanded(*shared);
    return shared;
}

DataNode Assets::Expand(const DataNode& object) {
    if (!object.IsMap()) object.Fail("expected an object (a map)");
    DataNode result;
    const DataNode* use = object.Get("use");
    if (use) {
        // A copy, since the cached tree is shared and everything below changes the result.
        result = *Template(use->AsText());
    } else {
        result = DataNode::MakeMap();
        result.file = object.file;
        result.line = object.line;
    }
    for (const auto& [key, value] : object.entries) {
        // These two are instructions for expanding and must not end up as fields of the object.
        if (key == "use" || key == "set") continue;
        if (key == "children") {
            // An empty `children:` key is null and allowed; it adds nothing and leaves the
            // template's children as they are.
            if (!value.IsSequence() && !value.IsNull()) value.Fail("children must be a list");
            DataNode* children = result.Get("children");
            if (!children) children = &result.Set("children", DataNode::MakeSequence());
            if (children->IsNull()) *children = DataNode::MakeSequence();
            // Appended, not merged by name: two children from the template and one here make
            // three, with this one last.
            for (const DataNode& child : value.items) children->items.push_back(Expand(child));
            continue;
        }
        if (DataNode* existing = result.Get(key)) {
            DataNode::Merge(*existing, value);
        } else {
            result.entries.push_back({key, value});
        }
    }
    // Applied last, so that a path can also reach the children the object has just added itself.
    if (const DataNode* set = object.Get("set")) {
        if (!set->IsMap()) set->Fail("set must map child paths to overrides");
        for (const auto& [path, over] : set->entries) {
            DataNode* child = FindChild(result, path);
            // Fails on the override's own node, so the error belongs to the entry with the wrong
            // path.
            if (!child) over.Fail(fmt::format("set: no child '{}'", path));
            DataNode expandedOver = over;
            if (DataNode* moreChildren = expandedOver.Get("children")) {
                // Children added by an override may have `use` keys of their own. Those already in
                // `result` have been expanded.
                for (DataNode& grandchild : moreChildren->items) grandchild = Expand(grandchild);
            }
            DataNode* childChildren = child->Get("children");
            const DataNode* addChildren = expandedOver.Get("children");
            // Both lists exist, so the new children are appended by hand and then erased from the
            // override, or the merge below would handle them a second time. If the child has no
            // list yet, the merge brings it in.
            if (addChildren && childChildren) {
                childChildren->items.insert(childChildren->items.end(), addChildren->items.begin(),
                                            addChildren->items.end());
                expandedOver.Erase("children");
            }
            DataNode::Merge(*child, expandedOver);
        }
    }
    return result;
}

DataNode Assets::ParseScene(const std::string& path) {
    // Goes past the trees parsed ahead and touches no member, which is what lets a loading thread
    // call it.
    return ParseYamlFile(path);
}

std::vector<std::string> Assets::ListBelow(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> names;
    for (const std::string& root : roots_) {
        fs::path base = fs::path(root) / folder;
        std::error_code error;
        if (!fs::is_directory(base, error)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(base, error)) {
            if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
            fs::path relative = fs::relative(entry.path(), base);
            relative.replace_extension();
            // Forward slashes on every platform: templates/kit/Popup.yaml becomes "kit/Popup", the
            // form that Template takes.
            std::string name = relative.generic_string();
            // A file present below two roots is listed once, in line with Find, which gives the
            // first.
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    // Directory iteration has no fixed order, so sorting makes the list the same each time.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> Assets::TemplateNames() const {
    return ListBelow(kTemplateFolder, ".yaml");
}
std::vector<std::string> Assets::SceneNames() const {
    return ListBelow(kSceneFolder, ".yaml");
}

}  // namespace tartlet
