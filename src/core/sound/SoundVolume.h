#pragma once
// The player's sound settings. The music and the effects each have a volume from 0 to 1, kept in
// the local preferences under "musicMute" and "sfxMute" (named after the mute toggles that write
// them) and applied to the mixer's "music" and "sfx" parameters; the pet's voice ("ossikVoice")
// follows the effects volume and is not stored of its own. A volume v sets sqrt(v) * 80 - 80 dB:
// 1 is full, 0 is silence, and the square root makes the middle of a slider sound like the middle.
//
// The save owns these settings and calls Restore when it starts, so that the mixer carries the
// stored volumes from the first frame; the settings panels read and write the mute properties.
// Everything goes through the running app's Preferences and Audio services; one that is missing
// is skipped.

#include <string_view>

class SoundVolume {
public:
    static constexpr std::string_view kMusicKey = "musicMute";
    static constexpr std::string_view kSoundKey = "sfxMute";
    static constexpr float kFullVolume = 1.0f;

    /// sqrt(volume) * 80 - 80, with the volume taken into [0, 1].
    static float ToDecibels(float volume);

    /// The stored volumes, full when never set.
    static float music();
    static float sound();

    /// Stores the music volume and sets the mixer's "music".
    static void SetMusic(float volume);
    /// Stores the effects volume and sets the mixer's "sfx", then the pet's voice.
    static void SetSound(float volume);
    /// Sets the mixer's "ossikVoice"; nothing is stored.
    static void SetVoice(float volume);

    // The mute properties of the settings panels. Reading gives the sense of muted (true when the
    // stored volume is exactly 0); writing takes the sense of sound on (true stores full volume,
    // false stores 0). The panels show the read value on their toggles and write its negation.
    static bool musicMute();
    static void musicMute(bool soundOn) { SetMusic(soundOn ? kFullVolume : 0.0f); }
    static bool soudMute();
    static void soudMute(bool soundOn) { SetSound(soundOn ? kFullVolume : 0.0f); }

    /// Sets the mixer from the stored volumes: music, effects, and the pet's voice from the
    /// effects volume, so that a player who muted the sound does not hear the pet after a restart.
    static void Restore();
};
