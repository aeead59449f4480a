/*
 * Recomputes the gesture's line each frame from the shared selection in BasketData and the
 * pointer's world position. OnStarted makes the line object once, and OnFrame replaces its points
 * with the result of PathPoints. Nothing about the path is stored here, so the line follows any
 * change to the selection by the next frame.
 */
#include "board/input/BasketLineDrawer.h"

#include "board/GameField.h"
#include "engine/core/Engine.h"
#include "engine/data/Readers.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/Camera.h"
#include "engine/world/LineRenderer.h"
#include "match3/baskets/BasketData.h"
#include "match3/model/Field.h"

#include <glm/geometric.hpp>

namespace {

constexpr float kPointerReachMax = 1.0f;
constexpr float kPointerReachMin = 0.2f;

}  // namespace

void BasketLineDrawer::Describe(tartlet::Schema<BasketLineDrawer>& schema) {
    schema.Field("Gf", &BasketLineDrawer::Gf);
    schema.Field("LinesTemplate", &BasketLineDrawer::LinesTemplate);
}
TARTLET_COMPONENT(BasketLineDrawer)

glm::vec3 BasketLineDrawer::PointerEnd(glm::vec3 origin, glm::vec3 pointer) {
    glm::vec3 d = pointer - origin;
    // Depth is ignored, so the end stays on the origin's plane and only the distance on the board
    // counts.
    d.z = 0;
    const float length = glm::length(d);
    if (length > kPointerReachMax) {
        d *= kPointerReachMax / length;
    } else if (length > 0 && length < kPointerReachMin) {
        // At 0.1 from the origin the offset is doubled to reach 0.2; at 3 the branch above cuts it
        // to 1. A pointer exactly on the origin has no direction, so it is left there, which also
        // avoids dividing by zero.
        d *= kPointerReachMin / length;
    }
    return origin + d;
}

std::vector<glm::vec3> BasketLineDrawer::PathPoints(const GameField& board, glm::vec3 pointer) {
    std::vector<glm::vec3> points;
    if (!BasketData::IsSelected()) return points;
    const Match3::Field& field = *board.field;
    auto at = [&](int itr) { return board.IndexToGlobalPoint(field.ItrToIndex(itr)); };
    const glm::vec3 basket = at(BasketData::SelectedBasket);
    const std::vector<int>& path = BasketData::ItrWayPoints;
    if (path.empty()) {
        const glm::vec3 end = PointerEnd(basket, pointer);
        // The midpoint changes nothing in the line's course but brings it to three points, the
        // fewest that any non-empty result has.
        return {basket, (basket + end) * 0.5f, end};
    }
    points.push_back(basket);
    // A single cell with no pointer end would give only two points, so a midpoint is added here
    // too.
    if (BasketData::Executing && path.size() == 1) {
        points.push_back((basket + at(path.front())) * 0.5f);
        points.push_back(at(path.front()));
        return points;
    }
    for (int itr : path) points.push_back(at(itr));
    // The pointer end is measured from the last path cell, not from the basket.
    if (!BasketData::Executing) points.push_back(PointerEnd(points.back(), pointer));
    return points;
}

void BasketLineDrawer::OnStarted() {
    if (!LinesTemplate) return;
    tartlet::Object* line = engine().Instantiate(LinesTemplate.name);
    if (!line) return;
    line->position(glm::vec3(0));
    line->localEuler(glm::vec3(0));
    _lines = line->GetComponentInChildren<tartlet::LineRenderer>(true);
}

void BasketLineDrawer::OnFrame() {
    if (!_lines || !Gf || !Gf->field) return;
    // The board's own pointer position is the fallback when there is no pointer service or main
    // camera.
    glm::vec3 pointer = Gf->pointerWorld;
    const auto* input = engine().Service<tartlet::PointerSystem>();
    if (const tartlet::Camera* camera = tartlet::Camera::main(); input && camera) {
        pointer = camera->ScreenToWorld(input->position());
    }
    std::vector<glm::vec3> points = PathPoints(*Gf, pointer);
    // An empty result is still written once after a drawn line, which erases it; only when both
    // are empty is there nothing to do.
    if (points.empty() && _lines->points().empty()) return;
    _lines->worldSpace(true);
    _lines->points(std::move(points));
}
