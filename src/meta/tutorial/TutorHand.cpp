/*
 * Runs the press, slide and lift as one endless routine. Point stores the two cells and switches
 * the object off and on, which leads through OnEnabled to Loop. Each pass asks the board for both
 * points again, then moves the object and fades the sprites under it.
 */
#include "meta/tutorial/TutorHand.h"

#include "board/GameField.h"
#include "engine/core/Object.h"
#include "engine/data/Readers.h"
#include "engine/world/SpriteRenderer.h"
#include "match3/logic/Match3Logic.h"
#include "match3/model/Field.h"

#include <algorithm>
#include <cstdint>

namespace tartlet {
namespace {

constexpr float kFrame = 1.0f / 60;  // seconds between the hand's steps

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void TutorHand::Describe(Schema<TutorHand>& schema) {
    schema.Field("press", &TutorHand::press);
    schema.Field("slide", &TutorHand::slide);
    schema.Field("lift", &TutorHand::lift);
    schema.Field("offset", &TutorHand::offset);
}
TARTLET_COMPONENT(TutorHand)

void TutorHand::Point(int from, int to) {
    // Stored before activation, because OnEnabled reads both cells to decide whether to start the
    // loop.
    from_ = from;
    to_ = to;
    // Activation (re)starts the loop, also when the hand is showing already.
    object().SetActive(false);
    object().SetActive(true);
}

void TutorHand::OnEnabled() {
    // Both cells start at -1, so a hand that is enabled before its first Point stays idle.
    if (from_ >= 0 && to_ >= 0) StartRoutine(Loop());
}

bool TutorHand::CellPoint(int itr, glm::vec3& point) {
    Match3::Match3Logic* logic = Match3::Match3Logic::inst.get();
    GameField* board = logic ? logic->gf.get() : nullptr;
    // On false, `point` is left unwritten, so callers must test the result before using it.
    if (!board || !board->field || !board->field->IsValidItr(itr)) return false;
    point = board->IndexToGlobalPoint(board->field->ItrToIndex(itr));
    return true;
}

void TutorHand::Alpha(float alpha) {
    for (SpriteRenderer* sprite : object().GetComponentsInChildren<SpriteRenderer>()) {
        Colour colour = sprite->colour();
        colour.a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255);
        sprite->colour(colour);
    }
}

Routine TutorHand::Loop() {
    while (true) {
        glm::vec3 start, end;
        // With no board or an invalid cell the hand turns invisible and tries again after `press`
        // seconds.
        if (!CellPoint(from_, start) || !CellPoint(to_, end)) {
            Alpha(0);
            co_await Seconds(press);
            continue;
        }
        start += offset;
        end += offset;
        object().position(start);
        for (float t = 0; t < press; t += kFrame) {
            Alpha(t / press);
            co_await Seconds(kFrame);
        }
        Alpha(1);
        for (float t = 0; t < slide; t += kFrame) {
            // Eased, so the hand sets off and arrives gently.
            float share = t / slide;
            // A quarter of the time covers about 0.16 of the way, half covers 0.5.
            object().position(Lerp(start, end, share * share * (3 - 2 * share)));
            co_await Seconds(kFrame);
        }
        // The slide ends with share still below 1, so the exact end point is set here.
        object().position(end);
        for (float t = 0; t < lift; t += kFrame) {
            Alpha(1 - t / lift);
            co_await Seconds(kFrame);
        }
        Alpha(0);
    }
}

}  // namespace tartlet
