/*
 * Turns a name into parsed animation data and keeps the result, so later requests for that name
 * return the same shared objects. Clip, Controller and Sequence all go through Load, then take
 * their own slot of the entry and fail when it is empty. Parsing a controller or sequence calls
 * back into Clip for the clips it names, so one request can fill several entries.
 */
#include "engine/anim/AnimationLibrary.h"

#include "engine/assets/Assets.h"

#include <fmt/format.h>

namespace tartlet {
namespace {

[[noreturn]] void Fail(const DataNode* where, const std::string& message) {
    if (where) where->Fail(message);
    throw DataError(message);
}

}  // namespace

std::string AnimationLibrary::PathOf(std::string_view name) const {
    return assets_.Find(fmt::format("{}/{}.yaml", kFolder, name));
}

bool AnimationLibrary::Exists(std::string_view name) const {
    return entries_.contains(name) || !PathOf(name).empty();
}

AnimationLibrary::Entry& AnimationLibrary::Load(std::string_view name, const DataNode* where) {
    if (auto found = entries_.find(name); found != entries_.end()) return found->second;
    // An empty name skips the file lookup and fails below like a name without a file.
    const std::string path = name.empty() ? std::string() : PathOf(name);
    if (path.empty()) Fail(where, fmt::format("no animation '{}' in {}/", name, kFolder));
    const DataNode data = assets_.ParseFile(path);
    auto loadClip = [this](const DataNode& at, std::string_view clipName) { return Clip(clipName, &at); };
    Entry entry;
    if (data.IsMap() && data.Get("states")) {
        entry.controller = AnimatorController::Parse(data, std::string(name), loadClip);
    } else if (data.IsMap() && data.Get("timeline")) {
        entry.sequence = SequenceAsset::Parse(data, std::string(name), loadClip);
    } else {
        entry.clip = AnimationClip::Parse(data, std::string(name));
        // A plain clip fills two slots, so Controller accepts its name too, while Clip refuses a
        // controller's name.
        entry.controller = AnimatorController::FromClips(std::string(name), {entry.clip});
    }
    // Stored only after parsing succeeds: a throw leaves no entry, and the next request reads the
    // file again. References into a std::map survive the insertions of nested loads.
    return entries_.emplace(std::string(name), std::move(entry)).first->second;
}

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(std::string_view name, const DataNode* where) {
    Entry& entry = Load(name, where);
    if (!entry.clip) Fail(where, fmt::format("animation '{}' is not a clip", name));
    return entry.clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(std::string_view name, const DataNode* where) {
    Entry& entry = Load(name, where);
    if (!entry.controller) Fail(where, fmt::format("animation '{}' is a sequence, not a controller or clip", name));
    return entry.controller;
}

std::shared_ptr<const SequenceAsset> AnimationLibrary::Sequence(std::string_view name, const DataNode* where) {
    Entry& entry = Load(name, where);
    if (!entry.sequence) Fail(where, fmt::format("animation '{}' is not a sequence", name));
    return entry.sequence;
}

}  // namespace tartlet
