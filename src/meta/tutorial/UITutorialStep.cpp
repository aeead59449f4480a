/*
 * Shows a tutorial panel with the player's name filled into its labels, and lets it be closed only
 * once a timer has set canClose. Closing goes through TutorialMan, which completes the step that
 * is showing.
 */
#include "meta/tutorial/UITutorialStep.h"

#include "core/save/GameSave.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/text/Terms.h"
#include "engine/ui/Text.h"
#include "meta/tutorial/TutorialMan.h"

namespace tartlet {
namespace {

constexpr std::string_view kNamePlaceholder = "{0}";

}  // namespace

void UITutorialStep::Describe(Schema<UITutorialStep>& schema) {
    DescribeBase(schema);
    schema.Field("lifeTime", &UITutorialStep::lifeTime);
    schema.Field("canClose", &UITutorialStep::canClose);
    schema.Operation("CanClose", &UITutorialStep::CanClose);
    schema.Operation("CloseStep", &UITutorialStep::CloseStep);
}

void UITutorialStep::OnShow() {
    UIBasePanel::OnShow();
    // Both timers set the same flag, so the earlier one counts: a lifeTime of 0.5 allows closing
    // at 0.5 s, a lifeTime of 3 still at 1 s.
    if (lifeTime > 0) Invoke("CanClose", lifeTime);
    FormatTexts();
    Invoke("CanClose", kCloseAfter);
}

void UITutorialStep::FormatTexts() {
    std::string name = GameSave::inst ? GameSave::inst->playerName() : std::string();
    const Terms* terms = engine().Service<Terms>();
    for (Text* text : object().GetComponentsInChildren<Text>()) {
        // A label with a term is formatted from its translation, any other from its first text.
        std::string original;
        if (!text->term().empty() && terms) {
            original = terms->Get(text->term());
        } else {
            // try_emplace stores the text at the first show only. "Hi, {0}" stays the source after
            // the label reads "Hi, Ann", so a later show can still fill in a changed name.
            auto [kept, added] = originals_.try_emplace(text, text->text());
            original = kept->second;
        }
        if (original.find(kNamePlaceholder) == std::string::npos) continue;
        text->text(Format(original, name));
    }
}

void UITutorialStep::CloseStep() {
    if (!canClose) return;
    if (TutorialMan::inst) TutorialMan::inst->CompleteShowingStep();
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::UITutorialStep, "UITutorialStep")
