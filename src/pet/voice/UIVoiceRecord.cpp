/*
 * Connects one animation name's buttons to the shared recorder. Record only starts or stops a
 * capture; saving happens later in OnEndRecord, when the recorder raises endRecord. OnFrame polls
 * the recorder to keep the button and the mark current.
 */
#include "pet/voice/UIVoiceRecord.h"

#include "engine/data/Readers.h"
#include "engine/ui/Button.h"
#include "pet/voice/VoiceManager.h"

namespace tartlet {

void UIVoiceRecord::Describe(Schema<UIVoiceRecord>& schema) {
    schema.Field("animName", &UIVoiceRecord::animName);
    schema.Field("recordButton", &UIVoiceRecord::recordButton);
    schema.Field("recordingMark", &UIVoiceRecord::recordingMark);
    schema.Operation("Record", &UIVoiceRecord::Record);
    schema.Operation("Play", &UIVoiceRecord::Play);
    schema.Operation("Default", &UIVoiceRecord::Default);
}

void UIVoiceRecord::OnStarted() {
    if (!VoiceManager::inst) return;
    // The subscription lasts from start to destruction and is not dropped when the control is
    // disabled. listening_ remembers that it was made, so OnDestroyed removes only what was added.
    VoiceManager::inst->endRecord.Add(this, &UIVoiceRecord::OnEndRecord);
    listening_ = true;
}

void UIVoiceRecord::OnDestroyed() {
    if (listening_ && VoiceManager::inst) VoiceManager::inst->endRecord.Remove(this, &UIVoiceRecord::OnEndRecord);
}

void UIVoiceRecord::OnFrame() {
    auto* voice = VoiceManager::inst.get();
    // Without a voice manager both conditions are false: the button is disabled and the mark
    // hidden.
    if (recordButton) recordButton->interactable(voice && voice->hasMicrophone());
    if (recordingMark) recordingMark->SetActive(voice && voice->recording());
}

void UIVoiceRecord::Record() {
    auto* voice = VoiceManager::inst.get();
    if (!voice) return;
    // The recorder is shared, so a press during another control's capture ends that capture and
    // starts nothing here.
    if (voice->recording()) {
        voice->StopRecord();
    } else {
        voice->RecAudioStart(animName);
    }
}

void UIVoiceRecord::OnEndRecord() {
    // Only the capture this control asked for is kept as its voice.
    if (VoiceManager::inst && VoiceManager::inst->animationName == animName) VoiceManager::inst->SavedClip();
}

void UIVoiceRecord::Play() {
    if (VoiceManager::inst) VoiceManager::inst->PlayClip(animName);
}

void UIVoiceRecord::Default() {
    if (VoiceManager::inst) VoiceManager::inst->DefaultVoiceClipOn(animName);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UIVoiceRecord, "UIVoiceRecord")
