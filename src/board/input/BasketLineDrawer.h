#pragma once
// Draws the basket gesture's path every frame: from the selected basket through the path's cells
// to the pointer, as one line made from a template. While the basket collects, the line ends at
// the last path cell; with an empty path it runs from the basket toward the pointer. The pointer
// end stays between 0.2 and 1 unit from the cell it leaves.

#include "core/pool/TemplateName.h"
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <vector>

class GameField;

namespace tartlet {
class LineRenderer;
}

class BasketLineDrawer : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<BasketLineDrawer>& schema);

    /// The line's points for the board's basket selection and a pointer at `pointer` (world).
    static std::vector<glm::vec3> PathPoints(const GameField& board, glm::vec3 pointer);
    /// The pointer end measured from `origin`: 0.2 to 1 unit from it, toward the pointer.
    static glm::vec3 PointerEnd(glm::vec3 origin, glm::vec3 pointer);

    tartlet::Ref<GameField> Gf;
    TemplateName LinesTemplate;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    tartlet::Ref<tartlet::LineRenderer> _lines;
};
