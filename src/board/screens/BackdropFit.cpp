#include "board/screens/BackdropFit.h"

#include "board/GameField.h"
#include "engine/data/Readers.h"
#include "engine/render/Camera.h"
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

float BackdropFit::CoverScale(float viewTop, float bottom, float height) {
    if (height <= 0) return 1;
    return std::max(1.0f, (viewTop - bottom) / height);
}

float BackdropFit::WidthScale(float viewWidth, float width) {
    if (width <= 0) return 1;
    return std::max(1.0f, viewWidth / width);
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
    float bottom = centreY_ - halfHeight;
    float scale = 1;
    if (tartlet::Camera* camera = tartlet::Camera::main()) {
        // A narrow window (9:20) shows more height than the picture has: it reaches down to the
        // view's bottom edge and up past its top, so no band of the clear colour shows.
        glm::vec2 min, max;
        camera->ViewBounds(min, max);
        bottom = std::min(bottom, min.y);
        scale =
            std::max(CoverScale(max.y, bottom, 2 * halfHeight), WidthScale(max.x - min.x, picture_->SpriteSize().x));
    }
    scale = std::max(scale, FitScale(boardTop + clearance, bottom + halfHeight + shelfLine, bottom));
    glm::vec3 at = object().localPosition();
    at.y = bottom + halfHeight * scale;
    object().localPosition(at);
    object().localScale({scale, scale, 1});
}
