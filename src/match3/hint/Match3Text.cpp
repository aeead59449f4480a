/*
 * Turns the size of a cascade into one localized line. Released cells are counted as they come,
 * and the receiver registered with the rules engine reads the count when the board rests.
 */
#include "match3/hint/Match3Text.h"

#include "board/GameField.h"
#include "core/text/DialogMan.h"
#include "core/text/Localization.h"
#include "engine/data/Readers.h"
#include "match3/logic/Match3Logic.h"

#include <algorithm>

void Match3Text::Describe(tartlet::Schema<Match3Text>& schema) {
    schema.Operation("OnReleaseCell", &Match3Text::OnReleaseCell);
    schema.Operation("Close", &Match3Text::Close);
}
TARTLET_COMPONENT(Match3Text)

void Match3Text::OnCreated() {
    // The first instance keeps the place.
    if (!inst) inst = this;
}

void Match3Text::OnStarted() {
    GameField* view = object().GetComponent<GameField>();
    if (view && view->m3Logic) {
        view->m3Logic->AddCompleteAllActionReceiver(Match3::Match3Logic::RestRank::BoardTexts, *this,
                                                    [this] { OnCompleteAllAction(); });
    }
}

void Match3Text::OnCompleteAllAction() {
    if (countMatch >= kBigCascade) Show(countMatch - kBigCascade);
    // Cleared after small cascades too, so that they don't add up.
    countMatch = 0;
}

void Match3Text::Show(int i) {
    DialogMan* dialogs = DialogMan::inst();
    if (!dialogs) return;
    const std::vector<std::string>& lines = dialogs->GetTextList(DialogEvent::MatchBoom);
    if (lines.empty()) return;
    // 14 cells give i = 4 and 4 / 3 = 1, the second line; larger results stop at the last line.
    const int at = std::clamp(i / kCellsPerLine, 0, static_cast<int>(lines.size()) - 1);
    _lastText = Localization::GetText(lines[at]);
    OnText(_lastText);
}
