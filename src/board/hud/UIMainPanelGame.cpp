#include "board/hud/UIMainPanelGame.h"

#include "board/hud/UIRequirement.h"
#include "board/panels/LevelTitle.h"
#include "board/panels/UIGameMenuPopUp.h"
#include "board/ui/GameUI.h"
#include "engine/ui/Text.h"
#include "match3/end/Match3EndGame.h"
#include "match3/level/Level.h"
#include "match3/levels/LevelManager.h"

void UIMainPanelGame::Describe(tartlet::Schema<UIMainPanelGame>& schema) {
    DescribeBase(schema);
    schema.Field("levelText", &UIMainPanelGame::levelText);
    schema.Field("stepsItem", &UIMainPanelGame::stepsItem);
    schema.Operation("OnClickPausa", &UIMainPanelGame::OnClickPausa);
    schema.Operation("OnClickMenu", &UIMainPanelGame::OnClickMenu);
}

void UIMainPanelGame::OnStarted() {
    if (levelText) levelText->text(LevelTitle(LevelManager::inst ? LevelManager::inst->selectLevel() : 0));
    if (Level::current) {
        Level::current->OnLevelStarted.Add([this] { BindSteps(); }, this);
        // The last move changes the budget just before the end begins; the layout has settled
        // by then, which it may not have at the start.
        Level::current->OnGoalsChanged.Add([this] { PlaceSteps(); }, this);
    }
    BindSteps();
}

void UIMainPanelGame::BindSteps() {
    if (!stepsItem || !Level::current) return;
    // A restart in place has destroyed the old budget.
    stepsItem->Forget();
    stepsItem->Bind(Level::current->mainReq.get());
    PlaceSteps();
}

void UIMainPanelGame::PlaceSteps() {
    if (stepsItem && Match3::Match3EndGame::inst)
        Match3::Match3EndGame::inst->stepsPosition = stepsItem->object().position();
}

void UIMainPanelGame::OnClickMenu() {
    if (UIGameMenuPopUp::inst) UIGameMenuPopUp::inst->Show();
}

void UIMainPanelGame::OnClickPausa() {
    if (GameUI::current) GameUI::current->OnClickPausa();
}

TARTLET_COMPONENT(UIMainPanelGame)
TARTLET_COMPONENT(UIMainSortReq)
