#pragma once
// The sound-effect player of the app: one component, on the app-wide root of the start-up scene,
// that knows every clip by its own name ("swap" for game/swap) and named groups of clips that
// stand for one sound with variants. It plays clips as one-shots on its own audio source, into
// the mixer's "sfx" group, whose volume follows the player's setting.
//
// The board and the screens ask for clips by name through Sounds::inst() (the level's cues are
// in GameSounds); a clip starts at most once per frame however often it is asked for, so that a
// cascade of twenty landing pieces makes one landing sound. The clips and groups are scene data
// (templates/core/Sounds.yaml). The first player created is the one in use; a later one stays
// silent.

#include "core/sound/SoundClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class Sounds : public tartlet::Component {
public:
    /// Clips that stand for one sound; playing the group's name picks one at random.
    struct Group {
        std::string name;
        std::vector<SoundClip> audioClips;

        static void Describe(tartlet::Schema<Group>& schema);
    };

    static void Describe(tartlet::Schema<Sounds>& schema);

    /// The player in use, or none.
    static Sounds* inst() { return inst_.get(); }

    /// Plays what GetClip finds; nothing (and no log line) when it finds nothing.
    void Play(std::string_view name);
    /// Plays a clip unless it already started in this frame.
    void Play(const tartlet::ClipPtr& clip);
    /// A random clip of the group of that name when the group has clips, else the single clip of
    /// that name, else none. The pick draws from the app's seeded random numbers.
    tartlet::ClipPtr GetClip(std::string_view name);
    /// The clips of the group of that name, or none.
    const std::vector<tartlet::ClipPtr>* GetList(std::string_view name) const;
    /// The button click, for buttons bound in the scenes.
    void ButtonClick();

    std::vector<SoundClip> audioClips;
    std::vector<Group> groups;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;

private:
    void PlayNamed(std::string name) { Play(name); }

    static inline tartlet::Ref<Sounds> inst_;

    tartlet::AudioSource audioSource_;
    // Built at creation from the two lists: clips by name, groups by name (first of a name wins).
    std::map<std::string, std::vector<tartlet::ClipPtr>, std::less<>> dicGroups;
    std::map<std::string, tartlet::ClipPtr, std::less<>> dicClips;
    /// How often each clip was asked for in this frame; emptied late in every frame.
    std::map<const tartlet::AudioClip*, int> cachCount_;
};
