/*
 * Selects a level if one is set, then activates the board.
 */
#include "board/BoardStarter.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "match3/levels/LevelManager.h"

void BoardStarter::Describe(tartlet::Schema<BoardStarter>& schema) {
    schema.Field("board", &BoardStarter::board).Required();
    schema.Field("level", &BoardStarter::level);
}
TARTLET_COMPONENT(BoardStarter)

void BoardStarter::OnStarted() {
    // Must precede the activation, since the board builds whichever level is selected.
    if (level >= 0 && LevelManager::inst) LevelManager::inst->selectLevel(level);
    board->SetActive(true);
}
