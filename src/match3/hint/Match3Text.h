#pragma once
// The board texts: counts the cells released during one cascade ("OnReleaseCell" from the rules
// engine) and, when the board rests after a cascade of more than 9 cells, picks one of the
// character's lines for a big match (DialogEvent::MatchBoom): 10 to 12 cells the first line, 13 to
// 15 the second, and so on up to the last. Nothing shows the line; the level screens may read
// lastText() or listen to OnText. Close() is called by panels that open over the board.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

class Match3Text : public tartlet::Component {
public:
    static constexpr int kBigCascade = 10;   // cells released before a line is picked
    static constexpr int kCellsPerLine = 3;  // more cells pick a later line

    static void Describe(tartlet::Schema<Match3Text>& schema);
    static inline tartlet::Ref<Match3Text> inst;

    void OnReleaseCell(int) { ++countMatch; }
    void OnCompleteAllAction();
    /// Picks the line for a cascade of kBigCascade + `i` cells.
    void Show(int i);
    void Close() {}

    const std::string& lastText() const { return _lastText; }
    tartlet::Event<const std::string&> OnText;

    int countMatch = 0;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    std::string _lastText;
};
