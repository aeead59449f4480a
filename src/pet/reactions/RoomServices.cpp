/*
 * Runs the cinematic bars, the typed caption and the tooltip as routines that wait out clips and
 * timers. Callers start an effect and return at once; the reactions that need its end poll
 * IsEnabled or IsPlaying each frame. Both flags therefore change only after the last clip has been
 * waited for.
 */
#include "pet/reactions/RoomServices.h"

#include "core/text/Localization.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "pet/reactions/InputBlocker.h"

namespace tartlet {
namespace {

/// Plays one clip of a clip player and answers its length in seconds.
float PlayClip(Animator* animation, std::string_view clip) {
    // A missing animator or clip counts as 0 seconds, so the calling routine goes on without an
    // animation instead of failing.
    if (!animation || !animation->HasState(clip)) return 0;
    animation->Play(clip);
    return animation->currentState().length;
}

}  // namespace

void CinematicManager::Describe(Schema<CinematicManager>& schema) {
    schema.Operation("Enable", &CinematicManager::Enable);
    schema.Operation("Disable", &CinematicManager::Disable);
}

void CinematicManager::OnCreated() {
    I = this;
    animation_ = object().GetComponent<Animator>();
}

void CinematicManager::Enable() {
    // The block starts before the bars move in, and Disable lifts it before they move out, so only
    // the slide in is covered.
    InputBlocker::AddBlock(this);
    StartRoutine(Switch(true));
}

void CinematicManager::Disable() {
    InputBlocker::RemoveBlock(this);
    StartRoutine(Switch(false));
}

Routine CinematicManager::Switch(bool state) {
    co_await Seconds(PlayClip(animation_.get(), state ? "CinematicEnable" : "CinematicDisable"));
    IsEnabled = state;
}

void TimePassedManager::Describe(Schema<TimePassedManager>& schema) {
    schema.Field("TextArea", &TimePassedManager::TextArea);
    schema.Operation("PlayEffect", &TimePassedManager::PlayEffect);
}

void TimePassedManager::OnCreated() {
    I = this;
    animation_ = object().GetComponent<Animator>();
}

void TimePassedManager::PlayEffect(std::string key) {
    InputBlocker::AddBlock(this);
    if (TextArea) TextArea->text("");
    // Set before the routine starts, because TimePassedReaction polls this flag right after
    // calling PlayEffect and would take false for finished.
    IsPlaying = true;
    StartRoutine(Effect(std::move(key)));
}

Routine TimePassedManager::Effect(std::string key) {
    co_await Seconds(PlayClip(animation_.get(), "TimePassedEnable"));
    std::string text;
    if (!Localization::TryGetText(key, text)) text = kFallback;
    // Grows by one character per step. The 19 characters of the fallback take 19 * 0.05 = 0.95 s.
    std::string shown;
    if (TextArea) TextArea->text(shown);
    for (std::size_t offset = 0; offset < text.size();) {
        // Next moves offset past a whole character, so the label is never given half of a
        // multi-byte one.
        Utf8::Append(shown, Utf8::Next(text, offset));
        if (TextArea) TextArea->text(shown);
        co_await Seconds(kLetterSeconds);
    }
    co_await Seconds(PlayClip(animation_.get(), "TimePassedDisable"));
    // Released only after the closing clip, with IsPlaying last, so whoever waits on the flag
    // finds the block already gone.
    InputBlocker::RemoveBlock(this);
    IsPlaying = false;
}

void TooltipManager::Describe(Schema<TooltipManager>& schema) {
    schema.Field("UITooltip", &TooltipManager::UITooltip);
    schema.Field("label", &TooltipManager::label);
}

void TooltipManager::ShowTooltip(const std::string& text, Object* target, float timeShow) {
    if (!UITooltip) return;
    // An entry that names a term is shown in the player's language; any other as it is.
    std::string shown;
    if (!Localization::TryGetText(text, shown)) shown = text;
    if (label) label->text(shown);
    // Without a target the bubble stays where it was last placed.
    if (target) UITooltip->position(target->position());
    UITooltip->SetActive(true);
    // Ends the earlier countdown, which would otherwise hide the new text too soon: with 3 s
    // tooltips shown at 0 s and 2 s, the bubble would vanish at 3 s instead of 5 s.
    StopRoutine(holding_);
    holding_ = StartRoutine(Hold(timeShow));
}

Routine TooltipManager::Hold(float seconds) {
    co_await Seconds(seconds);
    if (UITooltip) UITooltip->SetActive(false);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::CinematicManager, "CinematicManager")
TARTLET_COMPONENT_NAMED(tartlet::TimePassedManager, "TimePassedManager")
TARTLET_COMPONENT_NAMED(tartlet::TooltipManager, "TooltipManager")
