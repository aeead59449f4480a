#include "board/screens/BackdropFit.h"

#include "board/GameField.h"
#include "engine/data/Readers.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/model/Field.h"

#include <algorithm>

namespace {

/// The board's border stands this far beyond its outer cells (world units).
constexpr float kBorder = 0.1f;

}  // namespace

void BackdropFit::Describe(tartlet::Schema<BackdropFit>& schema) {
    schema.Field("board", &BackdropFit::board);
    schema.Field("shelfLine", &BackdropFit::shelfLine);
    schema.Field("clearance", &BackdropFit::clearance);
}
TARTLET_COMPONENT(BackdropFit)

float BackdropFit::FitScale(float boardTop, float shelfLine, float bottom) {
    const float shelfHeight = shelfLine - bottom;
    if (shelfHeight <= 0) return 1;
    return std::max(1.0f, (boardTop - bottom) / shelfHeight);
}

void BackdropFit::OnCreated() {
    centreY_ = object().localPosition().y;
    picture_ = object().GetComponent<tartlet::SpriteRenderer>();
}

void BackdropFit::OnLateFrame() {
    GameField* view = board.get();
    if (!view || !view->field || view->field->cols() <= 0 || !picture_) return;
    // The location's picture comes when the backdrop starts; all of them have one size.
    const float halfHeight = picture_->SpriteSize().y / 2;
    if (halfHeight <= 0) return;
    const float boardTop = view->IndexToGlobalPoint(Match3::Index(0, 0)).y + Match3::kCellSize / 2 + kBorder;
    const float bottom = centreY_ - halfHeight;
    const float scale = FitScale(boardTop + clearance, centreY_ + shelfLine, bottom);
    glm::vec3 at = object().localPosition();
    at.y = bottom + halfHeight * scale;
    object().localPosition(at);
    object().localScale({scale, scale, 1});
}
