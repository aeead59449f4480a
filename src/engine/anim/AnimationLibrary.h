#pragma once
// The animation data of the app: clips, controllers and sequences, each a YAML file below
// assets/animations/ named by its path without the extension ("heart/Beat"). A file is parsed
// once, on first use, and kept; every player shares what it parsed. A controller has `states`,
// a sequence a `timeline`; anything else is a clip. The AnimationSystem owns the library.

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SequenceAsset.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tartlet {

class Assets;

class AnimationLibrary {
public:
    static constexpr std::string_view kFolder = "animations";

    explicit AnimationLibrary(Assets& assets) : assets_(assets) {}

    // Each fails with a DataError: at `where` (the line that names the file) when there is no
    // such file or it holds another kind of data, at the faulty line of the file when it is bad.
    std::shared_ptr<const AnimationClip> Clip(std::string_view name, const DataNode* where = nullptr);
    /// A controller, or a clip as a controller of one state.
    std::shared_ptr<const AnimatorController> Controller(std::string_view name, const DataNode* where = nullptr);
    std::shared_ptr<const SequenceAsset> Sequence(std::string_view name, const DataNode* where = nullptr);

    /// A file of that name exists (parsed or not).
    bool Exists(std::string_view name) const;

private:
    struct Entry {
        std::shared_ptr<const AnimationClip> clip;
        std::shared_ptr<const AnimatorController> controller;
        std::shared_ptr<const SequenceAsset> sequence;
    };
    Entry& Load(std::string_view name, const DataNode* where);
    std::string PathOf(std::string_view name) const;

    Assets& assets_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace tartlet
