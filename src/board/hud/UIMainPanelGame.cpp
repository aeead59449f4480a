#include "board/hud/UIMainPanelGame.h"

#include "board/hud/UIRequirement.h"
#include "board/panels/LevelTitle.h"
#include "board/ui/GameUI.h"
#include "engine/ui/Text.h"
#include "match3/level/Level.h"
#include "match3/levels/LevelManager.h"

void UIMainPanelGame::Describe(tartlet::Schema<UIMainPanelGame>& schema) {
    DescribeBase(schema);
    schema.Field("levelText", &UIMainPanelGame::levelText);
    schema.Field("stepsItem", &UIMainPanelGame::stepsItem);
    schema.Operation("OnClickPausa", &UIMainPanelGame::OnClickPausa);
}

void UIMainPanelGame::OnStarted() {
    if (levelText) levelText->text(LevelTitle(LevelManager::inst ? LevelManager::inst->selectLevel() : 0));
    if (stepsItem && Level::current) stepsItem->Bind(Level::current->mainReq);
}

void UIMainPanelGame::OnClickPausa() {
    if (GameUI::current) GameUI::current->OnClickPausa();
}

TARTLET_COMPONENT(UIMainPanelGame)
TARTLET_COMPONENT(UIMainSortReq)
