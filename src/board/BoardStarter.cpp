#include "board/BoardStarter.h"

#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"

void BoardStarter::Describe(tartlet::Schema<BoardStarter>& schema) {
    schema.Field("board", &BoardStarter::board).Required();
}
TARTLET_COMPONENT(BoardStarter)

void BoardStarter::OnStarted() {
    board->SetActive(true);
}
