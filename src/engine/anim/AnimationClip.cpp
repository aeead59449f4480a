/*
 * Builds animation clips from a parsed data tree and answers questions about their time, events
 * and movement. Parse reads the tracks through ReadTracks, SplitKey and ResolveProperty, then the
 * events, and last settles the length that looping divides by. Bad input is reported through Fail
 * on the node concerned, and the code after such a call relies on Fail not returning. LocalTime,
 * CollectEvents and TrackDelta only read the finished clip and take the loop choice from their
 * caller, not from loop_.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/data/Schema.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tartlet {
namespace {

struct NamedKind {
    std::string_view name;
    AnimatedKind kind;
};

// Names are matched whole. A plain "rotation" track turns about z, like "rotation.z"; with vector
// keys ReadTracks adds the axis to the name before it looks here.
constexpr NamedKind kTransformProperties[] = {
    {"position.x", AnimatedKind::PositionX}, {"position.y", AnimatedKind::PositionY},
    {"position.z", AnimatedKind::PositionZ}, {"scale.x", AnimatedKind::ScaleX},
    {"scale.y", AnimatedKind::ScaleY},       {"scale.z", AnimatedKind::ScaleZ},
    {"scale", AnimatedKind::Scale},          {"rotation.x", AnimatedKind::RotationX},
    {"rotation.y", AnimatedKind::RotationY}, {"rotation.z", AnimatedKind::RotationZ},
    {"rotation", AnimatedKind::RotationZ},   {"active", AnimatedKind::Active},
};

constexpr const char* kAxes[] = {"x", "y", "z"};

/// Sets the kind of a track from its property name, or fails at `where`.
void ResolveProperty(ClipTrack& track, const DataNode& where) {
    for (const NamedKind& known : kTransformProperties) {
        if (track.property == known.name) {
            track.kind = known.kind;
            return;
        }
    }
    const std::size_t dot = track.property.find('.');
    // The upper-case first letter marks a component type. The split is at the first dot, so
    // "Image.colour.a" gives the type "Image" and the property "colour.a".
    if (dot != std::string::npos && dot > 0 && std::isupper(static_cast<unsigned char>(track.property[0]))) {
        track.componentType = track.property.substr(0, dot);
        track.componentProperty = track.property.substr(dot + 1);
        // Only the type is checked here; whether it has such a property is not known from the clip
        // alone.
        if (!TypeRegistry::Find(track.componentType)) {
            where.Fail(fmt::format("unknown component '{}' in property '{}'", track.componentType, track.property));
        }
        if (track.componentProperty.empty()) where.Fail(fmt::format("property '{}' names no property", track.property));
        track.kind = AnimatedKind::Component;
        return;
    }
    where.Fail(fmt::format("unknown property '{}' (position.x, scale, rotation.z, active, Type.property ...)",
                           track.property));
}

/// The value of a key as a number; `active` also takes true and false.
float KeyValue(const DataNode& node, bool isActive) {
    // Only unquoted words count as booleans; a quoted "true" goes on to AsFloat like any other
    // scalar.
    if (isActive && node.IsScalar() && !node.quoted) {
        if (node.scalar == "true") return 1;
        if (node.scalar == "false") return 0;
    }
    return node.AsFloat();
}

struct KeyParts {
    const DataNode* time = nullptr;
    const DataNode* value = nullptr;
    const DataNode* in = nullptr;
    const DataNode* out = nullptr;
    const DataNode* mode = nullptr;
};

// Brings the list and map forms of a key to one shape. The parts point into the key's own node, so
// they are valid only while that node lives; optional parts stay null.
KeyParts SplitKey(const DataNode& key) {
    KeyParts parts;
    if (key.IsSequence()) {
        if (key.items.size() != 2 && key.items.size() != 4)
            key.Fail("a key is [time, value] or [time, value, in, out]");
        parts.time = &key.items[0];
        parts.value = &key.items[1];
        if (key.items.size() == 4) {
            parts.in = &key.items[2];
            parts.out = &key.items[3];
        }
        return parts;
    }
    CheckKeys(key, {"time", "value", "in", "out", "slope", "mode"});
    parts.time = key.Get("time");
    parts.value = key.Get("value");
    if (!parts.time || !parts.value) key.Fail("a key needs a time and a value");
    parts.in = key.Get("in");
    parts.out = key.Get("out");
    // A slope stands for both sides and replaces an in or out given beside it.
    if (const DataNode* slope = key.Get("slope")) parts.in = parts.out = slope;
    parts.mode = key.Get("mode");
    return parts;
}

/// One track, or one an axis for a vector-valued position, scale or rotation.
void ReadTracks(const DataNode& node, CurveMode clipMode, std::vector<ClipTrack>& out) {
    CheckKeys(node, {"path", "property", "keys", "mode"});
    const DataNode* property = node.Get("property");
    const DataNode* keys = node.Get("keys");
    if (!property) node.Fail("a track needs a property");
    if (!keys || !keys->IsSequence() || keys->items.empty()) node.Fail("a track needs a list of keys");
    // The mode is chosen from the outside in: the clip's, then the track's own, then the key's own
    // further down.
    CurveMode mode = clipMode;
    if (const DataNode* own = node.Get("mode")) mode = ReadNamed<CurveMode>(*own, "mode");
    std::string path = node.Get("path") ? node.Get("path")->AsText() : std::string();
    if (path == ".") path.clear();

    const std::string name = property->AsText();
    // The first key decides for the whole track whether values are vectors and of what size; later
    // keys are held to that.
    const KeyParts first = SplitKey(keys->items.front());
    int axes = 0;  // the vector's size, or 0 for a plain track
    if (first.value->IsSequence()) {
        if (name != "position" && name != "scale" && name != "rotation") {
            first.value->Fail(fmt::format("property '{}' takes numbers, not vectors", name));
        }
        axes = static_cast<int>(first.value->items.size());
        if (axes < 2 || axes > 3) first.value->Fail("a vector key has 2 or 3 numbers");
    }
    // A plain track takes one turn of the loop. A "position" track with keys such as [0, [3, 4]]
    // takes two and becomes "position.x" with value 3 and "position.y" with value 4.
    const int count = std::max(axes, 1);
    for (int axis = 0; axis < count; ++axis) {
        ClipTrack track;
        track.path = path;
        track.property = axes ? name + "." + kAxes[axis] : name;
        track.where = node.Where();
        ResolveProperty(track, *property);
        const bool isActive = track.kind == AnimatedKind::Active;
        std::vector<CurveKey> curveKeys;
        for (const DataNode& keyNode : keys->items) {
            KeyParts parts = SplitKey(keyNode);
            CurveKey key;
            key.time = parts.time->AsFloat();
            // An active track is either on or off, so its keys default to Constant whatever the
            // clip or track says. A mode on the key itself still wins.
            key.mode = isActive ? CurveMode::Constant : mode;
            if (parts.mode) key.mode = ReadNamed<CurveMode>(*parts.mode, "mode");
            if (axes) {
                if (!parts.value->IsSequence() || static_cast<int>(parts.value->items.size()) != axes) {
                    parts.value->Fail(fmt::format("expected {} numbers like the first key", axes));
                }
                if (parts.in || parts.out) keyNode.Fail("vector keys take no slopes; write one track an axis");
                key.value = parts.value->items[static_cast<std::size_t>(axis)].AsFloat();
            } else {
                key.value = KeyValue(*parts.value, isActive);
                // Slopes that are not given leave the CurveKey's own defaults in place.
                if (parts.in) key.inSlope = parts.in->AsFloat();
                if (parts.out) key.outSlope = parts.out->AsFloat();
            }
            if (key.time < 0) parts.time->Fail("a key's time cannot be negative");
            curveKeys.push_back(key);
        }
        track.curve = Curve(std::move(curveKeys));
        out.push_back(std::move(track));
    }
}

// std::fmod keeps the sign of the time, so negative results are moved up by one length: with
// length 2, -0.5 becomes 1.5. The length must not be zero; callers pass length_, which Parse keeps
// at kMinLength or above.
float Wrap(float time, float length) {
    float local = std::fmod(time, length);
    if (local < 0) local += length;
    return local;
}

}  // namespace

Value ReadArgument(const DataNode& node) {
    if (node.IsNull()) return {};
    if (!node.IsScalar()) node.Fail("an argument is one value");
    const std::string& text = node.scalar;
    // Quoting forces text, so a quoted 12 or true stays a string. Unquoted values are tried as
    // boolean, whole number, float and then text.
    if (node.quoted) return text;
    if (text == "true") return true;
    if (text == "false") return false;
    int whole = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    // The number has to use up the whole text: 12 is an int, 1.5 stops at the dot and is read as a
    // float below, and 12px stays text. A whole number too large for int also falls through to the
    // float.
    if (error == std::errc() && end == text.data() + text.size()) return whole;
    float number = 0;
    auto [numberEnd, numberError] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (numberError == std::errc() && numberEnd == text.data() + text.size()) return number;
    return text;
}

std::shared_ptr<const AnimationClip> AnimationClip::Parse(const DataNode& node, std::string name) {
    if (!node.IsMap()) node.Fail("a clip is a map of length, loop, mode, tracks and events");
    CheckKeys(node, {"length", "loop", "mode", "tracks", "events"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = std::move(name);
    clip->where_ = node.Where();
    if (const DataNode* loop = node.Get("loop")) clip->loop_ = loop->AsBool();
    CurveMode mode = CurveMode::Linear;
    if (const DataNode* own = node.Get("mode")) mode = ReadNamed<CurveMode>(*own, "mode");

    float lastTime = 0;
    if (const DataNode* tracks = node.Get("tracks")) {
        if (!tracks->IsSequence()) tracks->Fail("tracks: expected a list");
        for (const DataNode& track : tracks->items) ReadTracks(track, mode, clip->tracks_);
    }
    for (const ClipTrack& track : clip->tracks_) lastTime = std::max(lastTime, track.curve.endTime());

    if (const DataNode* events = node.Get("events")) {
        if (!events->IsSequence()) events->Fail("events: expected a list");
        for (const DataNode& item : events->items) {
            CheckKeys(item, {"time", "call", "argument"});
            const DataNode* time = item.Get("time");
            const DataNode* call = item.Get("call");
            if (!time || !call) item.Fail("an event needs a time and an operation to call");
            ClipEvent event;
            event.time = time->AsFloat();
            if (event.time < 0) time->Fail("an event's time cannot be negative");
            event.operation = call->AsText();
            if (event.operation.empty()) call->Fail("an event needs an operation to call");
            if (const DataNode* argument = item.Get("argument")) event.argument = ReadArgument(*argument);
            lastTime = std::max(lastTime, event.time);
            clip->events_.push_back(std::move(event));
        }
        // The end check below takes back() as the latest event, so it needs the list in order of
        // time.
        SortKeepingOrder(clip->events_, [](const ClipEvent& event) { return event.time; });
    }

    // With no length given, the clip ends at its latest key or event. A given length may cut
    // tracks short, but not leave an event beyond the end.
    float length = lastTime;
    if (const DataNode* given = node.Get("length")) {
        length = given->AsFloat();
        if (length < 0) given->Fail("a clip's length cannot be negative");
        if (!clip->events_.empty() && clip->events_.back().time > length) {
            given->Fail(fmt::format("an event at {} lies after the clip's end", clip->events_.back().time));
        }
    }
    clip->length_ = std::max(length, kMinLength);
    return clip;
}

float AnimationClip::LocalTime(float time, bool loop) const {
    // When looping, a time of exactly length_ wraps to 0 and shows the start; without looping it
    // stays at the end.
    if (loop) return Wrap(time, length_);
    return std::clamp(time, 0.0f, length_);
}

void AnimationClip::CollectEvents(float from, float to, bool includeFrom, bool loop,
                                  std::vector<const ClipEvent*>& out) const {
    if (events_.empty() || to < from) return;
    // The window leaves out its start and takes in its end, so windows that follow on from each
    // other do not report an event on their border twice. includeFrom is for a first window, whose
    // start no earlier one covered.
    auto inWindow = [&](float at) { return (at > from || (includeFrom && at == from)) && at <= to; };
    if (!loop) {
        for (const ClipEvent& event : events_) {
            if (inWindow(event.time)) out.push_back(&event);
        }
        return;
    }
    long firstPass = static_cast<long>(std::floor(from / length_));
    const long lastPass = static_cast<long>(std::floor(to / length_));
    // A long jump in time is limited to the latest passes, at most kMaxEventPasses + 1 of them;
    // events of older passes are left out.
    firstPass = std::max(firstPass, lastPass - kMaxEventPasses);
    for (long pass = firstPass; pass <= lastPass; ++pass) {
        // Event times are moved into the pass before the test: with length 2 and a window from 3.5
        // to 4.5, an event at 0 is found in pass 2, at time 4. The results are added to out as
        // pointers into events_, so the clip must outlive them.
        const float start = static_cast<float>(pass) * length_;
        for (const ClipEvent& event : events_) {
            if (inWindow(start + event.time)) out.push_back(&event);
        }
    }
}

float AnimationClip::TrackDelta(const ClipTrack& track, float from, float to, bool loop) const {
    const Curve& curve = track.curve;
    // Both times are clamped to the clip, so a span wholly past the end gives no change.
    if (!loop) return curve.Evaluate(LocalTime(to, false)) - curve.Evaluate(LocalTime(from, false));
    // Each crossing of the clip's end adds the change of one full pass, so the jump back to the
    // start does not show. For a linear curve from 0 to 10 over length 2, going from 1.5 to 2.5
    // gives 2.5 - 7.5 + 1 * 10 = 5.
    const float passes = std::floor(to / length_) - std::floor(from / length_);
    const float perPass = curve.Evaluate(length_) - curve.Evaluate(0);
    return curve.Evaluate(Wrap(to, length_)) - curve.Evaluate(Wrap(from, length_)) + passes * perPass;
}

}  // namespace tartlet
