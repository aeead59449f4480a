#pragma once
// What the honey and the jelly rules tell the board's cover renderers: after something asked for
// an update (NeedUpdate), on the next late frame, the list of covered cells to draw. Every cell
// with the layer counts, except cells that a scripted step has not brought in yet; on a
// multi-screen level, while no screen animation runs, only the shown display's cells.
//
// HoneyController and JellyController are the rules' components on the board object; this base
// holds the part the renderers rely on. The spreading itself is the rules' own.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "match3/Match3Types.h"

#include <vector>

class GameField;

class CoverController : public tartlet::Component {
public:
    /// Redraw the cover on the next late frame.
    void NeedUpdate() { _needUpdate = true; }
    /// Every cell with the layer now, filtered as the header says.
    std::vector<int> FetchCells() const;

protected:
    explicit CoverController(Match3::CellFlag layer) : _layer(layer) {}
    void OnCreated() override;
    void OnLateFrame() override;
    /// Raises the layer's change event with the cells.
    virtual void Raise(const std::vector<int>& cells) = 0;

    tartlet::Ref<GameField> _gf;

private:
    Match3::CellFlag _layer;
    bool _needUpdate = false;
};
