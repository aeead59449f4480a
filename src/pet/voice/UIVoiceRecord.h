#pragma once
// The record and play buttons of one of the pet's voices on the home page. Record starts a capture
// for the animation name; a second press (or the capture's full length) ends it, and the capture
// is saved as that name's voice. Play plays the voice the pet now uses for it. Without a
// microphone the record button is disabled. Talks to VoiceManager::inst.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class Button;
class Image;

class UIVoiceRecord : public Component {
public:
    static void Describe(Schema<UIVoiceRecord>& schema);

    void Record();
    void Play();
    /// The built-in voice again.
    void Default();

    std::string animName = "Pleasure";
    Ref<Button> recordButton;
    Ref<Object> recordingMark;  // shown while recording

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void OnEndRecord();
    bool listening_ = false;
};

}  // namespace tartlet
