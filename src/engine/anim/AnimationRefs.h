#pragma once
// Animation data named in scene data: a controller (or a clip used as one), a clip, a sequence.
// The strict loader reads each through the AnimationSystem's library as the field is read, so a
// missing or bad file is an error at the line that names it, and checks, once the whole object
// tree exists, that every track of every clip finds its object and property.

#include "engine/anim/AnimationLibrary.h"
#include "engine/data/Readers.h"

#include <memory>
#include <string>

namespace tartlet {

struct ControllerRef {
    std::string name;
    std::shared_ptr<const AnimatorController> controller;
};

struct ClipRef {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
};

struct SequenceRef {
    std::string name;
    std::shared_ptr<const SequenceAsset> sequence;
};

/// The library of the engine that is loading; fails at `where` when no AnimationSystem runs.
AnimationLibrary& LibraryFor(LoadContext& context, const DataNode& where);
/// Checks, once the tree exists, that the clips find their targets below the object being read.
void CheckTargetsLater(LoadContext& context, std::vector<std::shared_ptr<const AnimationClip>> clips);
/// The same for the tracks of a sequence, from the object being read.
void CheckTargetsLater(LoadContext& context, std::shared_ptr<const SequenceAsset> sequence);

template <>
struct DataReader<ControllerRef> {
    static void Read(const DataNode& node, ControllerRef& out, LoadContext& context) {
        out = {};
        if (node.IsNull()) return;
        out.name = node.AsText();
        out.controller = LibraryFor(context, node).Controller(out.name, &node);
        std::vector<std::shared_ptr<const AnimationClip>> clips;
        for (const AnimatorStateData& state : out.controller->states()) {
            if (state.clip) clips.push_back(state.clip);
        }
        CheckTargetsLater(context, std::move(clips));
    }
};

template <>
struct DataReader<ClipRef> {
    static void Read(const DataNode& node, ClipRef& out, LoadContext& context) {
        out = {};
        if (node.IsNull()) return;
        out.name = node.AsText();
        out.clip = LibraryFor(context, node).Clip(out.name, &node);
        CheckTargetsLater(context, {out.clip});
    }
};

template <>
struct DataReader<SequenceRef> {
    static void Read(const DataNode& node, SequenceRef& out, LoadContext& context) {
        out = {};
        if (node.IsNull()) return;
        out.name = node.AsText();
        out.sequence = LibraryFor(context, node).Sequence(out.name, &node);
        CheckTargetsLater(context, out.sequence);
    }
};

}  // namespace tartlet
