/*
 * Shows a number and schedules its own hiding, so a caller just sends the next number. With calls
 * a second apart, the label goes blank for 0.2 s between them.
 */
#include "pet/games/TimeToStartGame.h"

#include "engine/data/Readers.h"
#include "engine/ui/Text.h"

#include <string>

namespace tartlet {

void TimeToStartGame::Describe(Schema<TimeToStartGame>& schema) {
    schema.Field("timeText", &TimeToStartGame::timeText);
    schema.Operation("SetTimeToGameStart", &TimeToStartGame::SetTimeToGameStart);
    schema.Operation("SetActive", &TimeToStartGame::SetActive);
}

void TimeToStartGame::SetTimeToGameStart(int time) {
    object().SetActive(true);
    if (timeText) timeText->text(time == 0 ? std::string("GO") : std::to_string(time));
    // A hide left over from the previous number would otherwise cut this one short.
    CancelInvoke("SetActive");
    Invoke("SetActive", kShowSeconds);
}

void TimeToStartGame::SetActive() {
    object().SetActive(false);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::TimeToStartGame, "TimeToStartGame")
