/*
 * Turns a back press into a panel action, a question or a scene switch. OnFrame filters the
 * presses and lets an open panel answer first; ShowDialogue picks the question or the switch from
 * whichever of the map and the level is present. ShowDialogue is also a scene operation and can
 * run without OnFrame's checks, so it tests for a running load itself.
 */
#include "core/startup/ExitHandler.h"

#include "board/hud/UIMainPanelGame.h"
#include "board/panels/UIGameMenuPopUp.h"
#include "board/panels/UIPausePanel.h"
#include "board/ui/GameUI.h"
#include "core/loading/LoadingMenager.h"
#include "core/panels/UIBasePanel.h"
#include "core/panels/UIGenericModalPanel.h"
#include "core/startup/QuitRequest.h"
#include "core/stats/GameStatistic.h"
#include "core/stats/Statistic.h"
#include "core/text/Localization.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "meta/chests/ChestControllers.h"
#include "meta/map/UIMap.h"
#include "meta/tutorial/TutorialMan.h"

namespace tartlet {
namespace {

/// The term's translation when both terms of the question have one, else the term itself.
std::string QuestionText(std::string_view key, bool translated) {
    return translated ? Localization::GetText(key) : std::string(key);
}

// Missing statistics count as no move, so back then leaves the level without asking about a life.
bool MoveMade() {
    const Exp::Info::Statistic* stats = GameStatistic::inst();
    return stats && stats->GetStatValue("t_steps") > 0;
}

}  // namespace

void ExitHandler::Describe(Schema<ExitHandler>& schema) {
    schema.Operation("ShowDialogue", &ExitHandler::ShowDialogue);
}

void ExitHandler::OnStarted() {
    inst = this;
    // The platform's back key never leaves the app by itself here: Esc only reaches this handler.
}

void ExitHandler::OnFrame() {
    if (loading || !engine().input().backPressed) return;
    const float now = static_cast<float>(engine().time().unscaledTime);
    // Despite its name, lastClick holds the time at which presses count again. A press at 10.0 s
    // stores 10.4, so one at 10.3 is dropped without extending the wait, and one at 10.5 acts.
    // Unscaled time keeps the guard running while the game's time is stopped.
    if (now < lastClick) return;
    lastClick = now + kRepeatGuard;

    UIBasePanel* panel = UIBasePanel::current();
    // The level's header panel stays current through play: back then asks before leaving.
    if (panel && !dynamic_cast<UIMainPanelGame*>(panel)) {
        // ApplyBack lets the panel deal with the press; the dialogue follows only if the panel
        // asks for it. The press is used up either way.
        if (UIBasePanel::ApplyBack() == BackOutcome::ShowDialogue) ShowDialogue();
        return;
    }
    // The chest panel and a tutorial step are tested apart from the current panel. While either
    // shows, the press is swallowed, but it has already started the repeat guard.
    const bool chestShowing = ChestPanelController::inst && ChestPanelController::inst->IsOpenPanel;
    const bool tutorialShowing = TutorialMan::inst && TutorialMan::inst->isShowStep();
    if (!chestShowing && !tutorialShowing) ShowDialogue();
}

void ExitHandler::ShowDialogue() {
    if (UIMap::current) {
        UIGenericModalPanel* modal = UIMap::current->modalPanel.get();
        if (!modal) {
            Log::Warning("ExitHandler - the map has no question panel");
            return;
        }
        // A question that is already up keeps its text and action.
        if (modal->visible()) return;
        std::string title, description;
        // Both terms must be found: if only the title has a translation, both texts fall back to
        // their keys, so the question does not mix the two.
        const bool translated =
            Localization::TryGetText(TitleKey, title) && Localization::TryGetText(DescriptionKey, description);
        modal->SetText(QuestionText(TitleKey, translated), QuestionText(DescriptionKey, translated));
        modal->SetAction([] { QuitRequest::Request(); });
        modal->Show();
        return;
    }
    if (GameUI::current && MoveMade()) {
        UILoseLifePanel* confirm = GameUI::current->LosLifePanel.get();
        if (!confirm) {
            Log::Warning("ExitHandler - the level has no lose-a-life panel");
            return;
        }
        if (!confirm->visible())
            confirm->ShowConfirm([] {
                // The menu is looked up when the player confirms, not when the question opens,
                // because it may be gone by then.
                if (UIGameMenuPopUp::inst) UIGameMenuPopUp::inst->ExitMap();
            });
        return;
    }
    LoadingMenager* switcher = LoadingMenager::inst();
    // The switcher may be busy with a load that was started elsewhere, which this handler's own
    // flag does not show.
    if (loading || (switcher && switcher->Loading())) return;
    // Set before the load is requested, so OnFrame ignores further presses while the scene is
    // still running.
    loading = true;
    if (switcher) {
        switcher->Load("Map");
    } else {
        engine().LoadScene("Map");
    }
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::ExitHandler, "ExitHandler")
