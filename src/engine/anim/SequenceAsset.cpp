/*
 * Builds a sequence from its data node and checks it on the way. Parse reads each timeline entry
 * with ReadTrack, which settles the track's kind and target first, because ReadClip decides by
 * kind which keys a clip may have and which it needs. Clip names go through the caller's loadClip,
 * while inline clips are parsed in place. The length is worked out last, from the finished tracks.
 * The code after each Fail counts on it not returning.
 */
#include "engine/anim/SequenceAsset.h"

#include "engine/anim/Curve.h"

#include <fmt/format.h>

#include <algorithm>

namespace tartlet {
namespace {

using Kind = SequenceTrack::Kind;

constexpr std::pair<std::string_view, Kind> kTrackKinds[] = {
    {"animation", Kind::Animation}, {"activation", Kind::Activation}, {"calls", Kind::Calls}};

SequenceClip ReadClip(const DataNode& node, Kind kind, const SequenceAsset::ClipLoader& loadClip) {
    switch (kind) {
    case Kind::Animation: CheckKeys(node, {"at", "duration", "clip", "speed"}); break;
    case Kind::Activation: CheckKeys(node, {"at", "duration"}); break;
    case Kind::Calls: CheckKeys(node, {"at", "duration", "call", "argument"}); break;
    }
    SequenceClip clip;
    if (const DataNode* at = node.Get("at")) clip.start = at->AsFloat();
    if (clip.start < 0) node.Fail("a clip cannot start before 0");
    // The node is kept, not only its value, since the cases below tell a missing duration from a
    // given 0.
    const DataNode* duration = node.Get("duration");
    if (duration) {
        clip.duration = duration->AsFloat();
        if (clip.duration < 0) duration->Fail("a duration cannot be negative");
    }
    switch (kind) {
    case Kind::Animation: {
        const DataNode* name = node.Get("clip");
        if (!name) node.Fail("an animation clip needs a clip");
        clip.clip = name->IsMap() ? AnimationClip::Parse(*name, "inline") : loadClip(*name, name->AsText());
        if (const DataNode* speed = node.Get("speed")) clip.speed = speed->AsFloat();
        if (clip.speed <= 0) node.Fail("a clip's speed must be above 0");
        // Dividing relies on the speed check just above. A clip of 3 seconds at speed 2 takes 1.5
        // seconds of the timeline.
        if (!duration) clip.duration = clip.clip->length() / clip.speed;
        break;
    }
    case Kind::Activation:
        if (!duration) node.Fail("an activation clip needs a duration");
        break;
    case Kind::Calls: {
        // A call clip may leave out its duration; it then stays 0 and the clip ends where it
        // starts.
        const DataNode* call = node.Get("call");
        if (!call || call->AsText().empty()) node.Fail("a call clip needs an operation to call");
        clip.operation = call->AsText();
        if (const DataNode* argument = node.Get("argument")) clip.argument = ReadArgument(*argument);
        break;
    }
    }
    return clip;
}

SequenceTrack ReadTrack(const DataNode& node, const SequenceAsset::ClipLoader& loadClip) {
    CheckKeys(node, {"animation", "activation", "calls", "clips", "after"});
    SequenceTrack track;
    track.where = node.Where();
    int kinds = 0;
    for (const auto& [name, kind] : kTrackKinds) {
        if (const DataNode* target = node.Get(name)) {
            track.kind = kind;
            track.target = target->AsText();
            ++kinds;
        }
    }
    // Counting catches both a track with no kind and one with two, where the later name in
    // kTrackKinds would have won.
    if (kinds != 1) node.Fail("a track is one of animation, activation or calls, with its target");
    if (track.target == ".") track.target.clear();
    if (const DataNode* after = node.Get("after")) {
        if (track.kind != Kind::Activation) after->Fail("only activation tracks have 'after'");
        track.after = ReadNamed<SequenceTrack::After>(*after, "after");
    }
    const DataNode* clips = node.Get("clips");
    if (!clips || !clips->IsSequence()) node.Fail("a track needs a list of clips");
    for (const DataNode& clip : clips->items) track.clips.push_back(ReadClip(clip, track.kind, loadClip));
    // The data may list clips in any order; SequenceTrack promises them by start time.
    SortKeepingOrder(track.clips, [](const SequenceClip& clip) { return clip.start; });
    return track;
}

}  // namespace

std::shared_ptr<const SequenceAsset> SequenceAsset::Parse(const DataNode& node, std::string name,
                                                          const ClipLoader& loadClip) {
    if (!node.IsMap()) node.Fail("a sequence is a map with a timeline");
    CheckKeys(node, {"duration", "timeline"});
    auto sequence = std::make_shared<SequenceAsset>();
    sequence->name_ = std::move(name);
    const DataNode* timeline = node.Get("timeline");
    if (!timeline || !timeline->IsSequence()) node.Fail("a sequence needs a timeline: a list of tracks");
    for (const DataNode& track : timeline->items) sequence->tracks_.push_back(ReadTrack(track, loadClip));
    // Takes the latest end, not the end of the clip that starts last: 0 to 3 and 1 to 2 give 3.
    // Without clips it stays 0.
    for (const SequenceTrack& track : sequence->tracks_) {
        for (const SequenceClip& clip : track.clips) sequence->duration_ = std::max(sequence->duration_, clip.end());
    }
    // A given duration replaces the computed one, even when it is shorter than the last clip's
    // end.
    if (const DataNode* duration = node.Get("duration")) {
        sequence->duration_ = duration->AsFloat();
        if (sequence->duration_ < 0) duration->Fail("a duration cannot be negative");
    }
    return sequence;
}

}  // namespace tartlet
