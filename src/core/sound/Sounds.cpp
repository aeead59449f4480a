/*
 * Builds two lookup tables from the scene's lists, then answers requests by name or by clip. A
 * name is resolved by GetClip, where a group with clips wins over a single clip, and both kinds of
 * request end in the clip overload of Play. That overload counts requests per clip, and
 * OnLateFrame clears the counts for the next frame.
 */
#include "core/sound/Sounds.h"

#include "core/startup/GameEvents.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"

namespace {

/// The mixer group of every sound effect; the player's effects volume sets it.
constexpr std::string_view kEffectsGroup = "sfx";
constexpr std::string_view kButtonClick = "click_2";

}  // namespace

void Sounds::Group::Describe(tartlet::Schema<Group>& schema) {
    schema.Field("name", &Group::name);
    schema.Field("audioClips", &Group::audioClips);
}

void Sounds::Describe(tartlet::Schema<Sounds>& schema) {
    schema.Field("audioClips", &Sounds::audioClips);
    schema.Field("groups", &Sounds::groups);
    schema.Operation("ButtonClick", &Sounds::ButtonClick);
    schema.Operation("Play", &Sounds::PlayNamed);
}

void Sounds::OnCreated() {
    // A later player returns before it has a source or tables. Its OnStarted still subscribes to
    // the events, but its cues then find no clip.
    if (inst_) return;
    inst_ = this;
    if (tartlet::Audio* audio = engine().Service<tartlet::Audio>()) {
        audioSource_ = audio->CreateSource();
        audioSource_.group(kEffectsGroup);
    }
    for (const SoundClip& entry : audioClips) {
        if (!entry) {
            tartlet::Log::Error(
                "Sounds - an empty entry in audioClips; check the template that carries the sound clips");
            continue;
        }
        // The key is the clip's own name without its folder, so clips of the same name in two
        // folders collide, and emplace keeps the earlier one.
        if (!dicClips.emplace(entry.clip->name(), entry.clip).second) {
            tartlet::Log::Warning("Sounds - a second clip named '{}' is left out", entry.clip->name());
        }
    }
    for (const Group& group : groups) {
        std::vector<tartlet::ClipPtr> clips;
        for (const SoundClip& entry : group.audioClips) {
            // Empty entries are dropped without a log line. A group left with no clips is still
            // registered, and GetClip then falls back to a single clip of that name.
            if (entry) clips.push_back(entry.clip);
        }
        if (!dicGroups.emplace(group.name, std::move(clips)).second) {
            tartlet::Log::Warning("Sounds - a second group named '{}' is left out", group.name);
        }
    }
}

void Sounds::OnStarted() {
    // Subscribed for the life of this player, which lives for the whole run.
    const auto cue = [this](tartlet::Event<>& event, const char* clip) {
        // The lambda keeps only the pointer to the name, so the names passed below must outlive
        // the subscription, as string literals do.
        event.Add([this, clip] { Play(clip); }, this);
    };
    cue(GameEvents::OnEndMoveMapObject(), "move_house");
    cue(GameEvents::OnAnimalEat(), "eat");
    cue(GameEvents::OnOpenMapGift(), "open_present");
    cue(GameEvents::OnAppearMapGift(), "appear_present");
    cue(GameEvents::OnGiveFood(), "give_food");
    cue(GameEvents::OnBuySuccess(), "coins_goin");
    cue(GameEvents::OnTapGirl(), "click_girl");
}

void Sounds::OnLateFrame() {
    cachCount_.clear();
}

void Sounds::Play(std::string_view name) {
    // The test keeps unknown names away from the clip overload, which would log each of them as a
    // null clip.
    if (tartlet::ClipPtr clip = GetClip(name)) Play(clip);
}

void Sounds::Play(const tartlet::ClipPtr& clip) {
    if (!clip) {
        tartlet::Log::Info("Clip is null");
        return;
    }
    // A new entry starts at 0, so the first of twenty requests plays and the other nineteen only
    // raise the count. Variants of a group are different clips with separate counts, so two of
    // them can start in the same frame.
    int& count = cachCount_[clip.get()];
    if (count == 0) audioSource_.PlayOneShot(clip);
    ++count;
}

tartlet::ClipPtr Sounds::GetClip(std::string_view name) {
    if (auto group = dicGroups.find(name); group != dicGroups.end() && !group->second.empty()) {
        const auto& clips = group->second;
        // The upper bound has to be exclusive: with three clips, Range(0, 3) must give 0 to 2.
        // Each pick draws a number even if Play then skips the clip, so extra requests shift the
        // app's random sequence.
        return clips[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(clips.size())))];
    }
    auto clip = dicClips.find(name);
    return clip == dicClips.end() ? nullptr : clip->second;
}

// The pointer leads into the table, which is filled only in OnCreated, so it holds as long as this
// player does. A group without clips gives an empty list, not null.
const std::vector<tartlet::ClipPtr>* Sounds::GetList(std::string_view name) const {
    auto group = dicGroups.find(name);
    return group == dicGroups.end() ? nullptr : &group->second;
}

void Sounds::ButtonClick() {
    Play(kButtonClick);
}

TARTLET_COMPONENT(Sounds)
