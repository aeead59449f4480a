#pragma once
// A board layer drawn as one continuous cover over its cells (honey, jelly) rather than a tile a
// cell: outer corners, inner corners where the cover bends, straight edges and filled joints. The
// layer's rules raise the list of covered cells whenever it changes; Render then gives every piece
// back to the pool and draws the whole cover again, choosing each cell's pieces by which of its
// eight neighbours are covered. Every piece sits on its cell's centre; its art reaches to the
// corner or edge its name gives. Subclasses name their 13 pieces and subscribe to their rules.
//
// The board's show and hide sequences grow and shrink the pieces of a cell (CoverPieces); pieces
// made while the board is animating in start at scale zero, so the reveal grows them too.

#include "engine/core/Component.h"
#include "match3/model/Cell.h"

#include <glm/vec3.hpp>

#include <map>
#include <string_view>
#include <vector>

namespace Match3 {
class Field;
}

class AbstractFieldRenderer : public tartlet::Component {
public:
    /// Redraws the whole cover over these cells.
    void Render(const std::vector<int>& ints);
    /// The pieces drawn on a cell (none when it has none).
    std::vector<tartlet::Object*> CoverPieces(int itr) const;
    /// The pieces of a cell in both covers.
    static std::vector<tartlet::Object*> AllCoverPieces(int itr);
    /// Asks both layers' rules for a fresh cover list.
    static void RefreshAll();

    /// The pieces drawn for each covered cell.
    std::map<int, std::vector<tartlet::Ref<tartlet::Object>>> Objects;
    /// The covered cells of the last drawing.
    std::vector<int> Itrs;

protected:
    void OnStarted() override;
    virtual void OnStart() = 0;

    virtual std::string_view FolderName() const = 0;
    virtual std::string_view Fill() const = 0;
    virtual std::string_view InnerCornerLeftDown() const = 0;
    virtual std::string_view InnerCornerLeftUp() const = 0;
    virtual std::string_view InnerCornerRightDown() const = 0;
    virtual std::string_view InnerCornerRightUp() const = 0;
    virtual std::string_view OuterCornerLeftDown() const = 0;
    virtual std::string_view OuterCornerLeftUp() const = 0;
    virtual std::string_view OuterCornerRightDown() const = 0;
    virtual std::string_view OuterCornerRightUp() const = 0;
    virtual std::string_view WideUp() const = 0;
    virtual std::string_view WideDown() const = 0;
    virtual std::string_view WideLeft() const = 0;
    virtual std::string_view WideRight() const = 0;

private:
    /// Which of the eight neighbours of a cell are covered (m0 up, then clockwise).
    void FillNeightbour(int itr);
    void Setup(std::string_view assetName);
    bool Covered(const Match3::Cell* cell) const;

    bool m0 = false, m1 = false, m2 = false, m3 = false, m4 = false, m5 = false, m6 = false, m7 = false;
    const Match3::Field* _f = nullptr;
    tartlet::Ref<tartlet::Object> _parent;
    glm::vec3 _position{0};
    int _currentItr = -1;
};
