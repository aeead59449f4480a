#pragma once
// What Audio shares with its sources: the mixer and the voice player. Sources hold it weakly, so
// a source that outlives its Audio does nothing. Only the audio folder includes this.

#include "engine/audio/AudioMixer.h"
#include "engine/audio/VoicePlayer.h"

#include <cstdint>

namespace tartlet {

struct AudioCore {
    explicit AudioCore(bool silent) : player(silent) {}

    int Group(std::string_view name, int fallback) const;
    void ApplyMixer();

    AudioMixer mixer;
    VoicePlayer player;
    std::uint64_t nextOwner = 1;  // every source, and the music, owns its voices under its own id
};

}  // namespace tartlet
