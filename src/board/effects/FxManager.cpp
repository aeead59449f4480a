/*
 * Finds effect templates, makes copies through Spawner and animates objects through an EffectProc
 * on each of them. ShowBonusFx sends a bonus either to a blast that pushes pieces outward or to
 * flying line pieces, mostly with a wave through the neighbouring lines. Moves, waits and removals
 * are queued on the object's own runner, so the director needs no frame update. Many static entry
 * points rely on `current`, which follows enabling and disabling, and do nothing without it.
 */
#include "board/effects/FxManager.h"

#include "board/GameField.h"
#include "board/effects/BombHighlighter2.h"
#include "board/effects/LinePS.h"
#include "core/fx/EffectProc.h"
#include "core/fx/FxActions.h"
#include "core/fx/FxTransform.h"
#include "core/pool/Assets.h"
#include "core/pool/Spawner.h"
#include "engine/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/Readers.h"
#include "match3/Match3Readers.h"
#include "match3/model/Field.h"
#include "match3/model/Jewel.h"
#include "meta/feast/FeastController.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace Fx {
namespace {

using Match3::BonusType;
using Match3::CellFlag;
using Match3::Direction;
using Match3::Index;

/// A line piece covers 2.2 board units in 0.3 s, and goes 0.5 s after arriving.
constexpr float kLineDistance = 2.2f;
constexpr float kLineTime = 0.3f;
constexpr float kLineLinger = 0.5f;
/// The push of the lines one and two away from a line bonus (world units).
constexpr float kNearWave = 0.1f;
constexpr float kFarWave = 0.05f;
/// A bomb pushes pieces up to this far (the square root of 20.8 units) by at most half a unit.
constexpr float kBombReach = 4.560702f;
constexpr float kBombPush = 0.5f;
/// Seconds of a push out, and of its way back.
constexpr float kWaveTime = 0.25f;
/// The airplane's coil turns one whole round.
constexpr float kSpiralTurn = 360.0f;

constexpr const char* kLinePiece = "linePS";
/// The level UI's effect layer, when the scene sets none.
constexpr const char* kEffectLayer = "FxLayer";

std::string KindName(BonusType kind) {
    const auto& names = tartlet::EnumNames<BonusType>::names;
    const auto k = static_cast<std::size_t>(kind);
    // A kind without a listed name becomes its number, which keeps the lookup and the warning
    // usable.
    return k < names.size() ? std::string(names[k]) : std::to_string(static_cast<int>(kind));
}

// The director's own assets come first, so they can override a template of the same name in the
// pool's assets.
TemplateName FindTemplate(std::string_view name) {
    if (FxManager::current && FxManager::current->assets) {
        if (TemplateName found = FxManager::current->assets->GetTemplate(name)) return found;
    }
    Spawner* pool = Spawner::inst();
    if (pool && pool->assets) return pool->assets->GetTemplate(name);
    return {};
}

glm::vec2 Flat(glm::vec3 point) {
    return {point.x, point.y};
}

}  // namespace

tartlet::Ref<FxManager> FxManager::current;

void FxManager::Describe(tartlet::Schema<FxManager>& schema) {
    schema.Field("assets", &FxManager::assets);
    schema.Field("fxContainer", &FxManager::fxContainer);
}

void FxManager::OnCreated() {
    lastDestroyPos = glm::vec3(0);
    // Assets set in the scene data win over a component on the same object.
    if (!assets) assets = object().GetComponent<Assets>();
}

void FxManager::OnStarted() {
    // The level scene's effect layer comes after the director in the data.
    if (!fxContainer) fxContainer = object().scene().Find(kEffectLayer);
}

void FxManager::OnEnabled() {
    current = this;
}

void FxManager::OnDisabled() {
    // If another director has been enabled since, it owns `current` and must keep it.
    if (current.get() == this) current = nullptr;
}

// Reuses the object's runner, so effects added from different places share one queue and AddWaveFx
// can tell that the object is busy.
EffectProc& FxManager::GetEffectProc(tartlet::Object& object) {
    if (auto* runner = object.GetComponent<EffectProc>()) return *runner;
    return *object.AddComponent<EffectProc>();
}

// The plain Effect only passes the time; the removal queued behind it then returns the copy to the
// pool.
void FxManager::RemoveAfter(EffectProc& runner, tartlet::Object& copy, float seconds) {
    runner.AddEffect(std::make_shared<Effect>(&copy, seconds));
    runner.AddEffect(std::make_shared<FxDestroySpawner>(&copy, 0.0f));
}

bool FxManager::HasTemplate(std::string_view name) {
    return static_cast<bool>(FindTemplate(name));
}

// Gives null for an unknown template or when there is no pool, so callers check the result.
tartlet::Object* FxManager::Create(std::string_view name, tartlet::Object* parent) {
    const TemplateName prefab = FindTemplate(name);
    if (!prefab || !Spawner::inst()) return nullptr;
    return Spawner::Instantiate(prefab, parent);
}

tartlet::SpriteRef FxManager::GetSprite(std::string_view name) {
    if (!current || !current->assets) return {};
    return current->assets->GetSprite(tartlet::FeastController::GoalSprite(name));
}

void FxManager::ShowBombHint(glm::vec3 position) {
    if (BombHighlighter2::inst) BombHighlighter2::inst->Show(position);
}

// The template is looked up by the name of the bonus kind, and the marker becomes a child of the
// piece so that it moves along with it.
void FxManager::OnAddBonus(GameField& gf, int itr) {
    Jewel* piece = gf.GetJewel(itr);
    if (!piece || !current) return;
    const std::string name = KindName(piece->bonusType);
    if (!HasTemplate(name)) {
        tartlet::Log::Warning("Bonus not found: {}", name);
        return;
    }
    tartlet::Object* marker = Create(name, &piece->object());
    if (!marker) return;
    marker->localPosition(glm::vec3(0));
    switch (piece->bonusType) {
    case BonusType::HLine:
    case BonusType::VLine:
    case BonusType::Bomb:
    case BonusType::DoubleBomb:
    case BonusType::Airplane:
    case BonusType::DoubleAirplane:
    case BonusType::FirstBomb:
        // The marker replaces the picture.
        if (tartlet::Object* picture = piece->GetGraphics()) picture->SetActive(false);
        break;
    // Other kinds keep their picture, with the marker added to it.
    default: break;
    }
}

// Works in two stages: blast kinds are handled and return from the first switch, while line kinds
// break out of it to the code below. Kinds in neither group show nothing.
void FxManager::ShowBonusFx(GameField& gf, BonusType bonusType, Index index) {
    if (!current || !gf.field->IsValidIndex(index)) return;
    switch (bonusType) {
    case BonusType::Bomb:
    case BonusType::Bomb2:
    case BonusType::Bomb3:
    case BonusType::Bomb4:
    case BonusType::PizzaBomb:
    case BonusType::DoubleBomb:
    case BonusType::FirstBomb: AddBombFx(gf, index, "bombPS"); return;
    case BonusType::DoubleBomb2: AddBombFx(gf, index, "DoubleBombFx"); return;
    case BonusType::Airplane:
    case BonusType::DoubleAirplane: AddBombFx(gf, index, "AirplaneFx"); return;
    case BonusType::HLine:
    case BonusType::VLine:
    case BonusType::Cross:
    case BonusType::TwistBomb: break;
    default: return;
    }
    if (!HasTemplate(kLinePiece)) {
        tartlet::Log::Warning("Bonus not found: {}", KindName(bonusType));
        return;
    }
    tartlet::Object& board = gf.object();
    auto piece = [&](Index from, Direction direction) {
        // Needed for the TwistBomb, whose outer rows and columns can fall off the board.
        if (!gf.field->IsValidIndex(from)) return;
        CreatePartBonus(kLinePiece, board, Flat(gf.IndexToWorldPoint(from)), GetLineEnd(gf, from, direction),
                        direction);
    };
    auto across = [&](Index from) {
        piece(from, Direction::Left);
        piece(from, Direction::Right);
    };
    auto along = [&](Index from) {
        piece(from, Direction::Down);
        piece(from, Direction::Up);
    };
    switch (bonusType) {
    case BonusType::HLine:
        across(index);
        AddLineFx(gf, index, BonusType::HLine);
        break;
    case BonusType::VLine:
        along(index);
        AddLineFx(gf, index, BonusType::VLine);
        break;
    case BonusType::Cross:
        across(index);
        // The sideways wave is queued first. A piece within reach of both waves is busy by the
        // time the second one comes, so it moves only sideways.
        AddLineFx(gf, index, BonusType::VLine);
        along(index);
        AddLineFx(gf, index, BonusType::HLine);
        break;
    default:  // TwistBomb: three rows and three columns, no wave
        // On a bonus at (4, 4) this draws rows 3 to 5 and columns 3 to 5, two pieces each, so
        // twelve in all. At j = 0 the row at -1 is skipped.
        for (int k = -1; k <= 1; ++k) {
            across(Index(index.i, index.j + k));
            along(Index(index.i + k, index.j));
        }
        break;
    }
}

tartlet::Object* FxManager::CreatePartBonus(std::string_view name, tartlet::Object& parent, glm::vec2 start,
                                            glm::vec2 end, Direction direction) {
    tartlet::Object* copy = Create(name, &parent);
    if (!copy) return nullptr;
    copy->localPosition(glm::vec3(start, 0));
    float angle = copy->localEuler().z;
    switch (direction) {
    // The angles imply art that points right when unturned, with turns counted anticlockwise.
    case Direction::Up: angle = 90; break;
    case Direction::Down: angle = 270; break;
    case Direction::Left: angle = 180; break;
    case Direction::Right: angle = 0; break;
    }
    copy->localEuler(glm::vec3(copy->localEuler().x, copy->localEuler().y, angle));
    // Time grows with distance so that all line pieces fly at one speed: 4.4 units take 4.4 / 2.2
    // * 0.3 = 0.6 seconds.
    const float time = glm::length(end - start) / kLineDistance * kLineTime;
    if (auto* glow = copy->GetComponent<LinePS>()) glow->WaidEndFly(time);
    EffectProc& runner = GetEffectProc(*copy);
    auto move = std::make_shared<FxMove>(copy, time);
    // Start and end are in the parent's space, like the local position set above.
    move->isLocal = true;
    move->from = glm::vec3(start, 0);
    move->to = glm::vec3(end, 0);
    runner.AddEffect(move);
    // Queued after the move, so the linger begins on arrival.
    RemoveAfter(runner, *copy, kLineLinger);
    return copy;
}

// Pushes the two lines on either side of the bonus away from it. For an HLine at j = 4, rows 3 and
// 5 move by 0.1 and rows 2 and 6 by 0.05; a VLine does the same with columns. The bonus's own line
// is left alone.
void FxManager::AddLineFx(GameField& gf, Index index, BonusType bonusType) {
    const Match3::Field& field = *gf.field;
    auto push = [&](int i, int j, glm::vec2 force) {
        const Index cell(i, j);
        if (!field.CanMatchCell(cell)) return;
        if (Jewel* piece = gf.GetJewel(field.IndexToItr(cell))) AddWaveFx(piece->object(), force);
    };
    const bool rows = bonusType == BonusType::HLine;
    // `across` is how many lines there are to choose from, `along` how many cells each has; they
    // swap between rows and columns.
    const int across = rows ? field.cols() : field.rows();
    const int along = rows ? field.rows() : field.cols();
    const int at = rows ? index.j : index.i;
    for (int d : {-1, -2, 1, 2}) {
        const int line = at + d;
        // Near an edge some of the four lines do not exist.
        if (line < 0 || line >= across) continue;
        const float force = std::abs(d) == 1 ? kNearWave : kFarWave;
        for (int k = 0; k < along; ++k) {
            // Screen y grows upwards while j grows downwards: a line above the bonus goes up.
            if (rows) {
                push(k, line, glm::vec2(0, d < 0 ? force : -force));
            } else {
                push(line, k, glm::vec2(d < 0 ? -force : force, 0));
            }
        }
    }
}

// Places the blast over the cell, then goes through the whole field and pushes pieces away from
// the centre, less the farther they are.
void FxManager::AddBombFx(GameField& gf, Index index, std::string_view name) {
    if (current) {
        if (tartlet::Object* blast = Create(name, &current->object())) {
            blast->position(glm::vec3(Flat(gf.IndexToGlobalPoint(index)), 0));
        }
    }
    const Match3::Field& field = *gf.field;
    const glm::vec2 centre = Flat(gf.IndexToWorldPoint(index));
    const int bombItr = field.IndexToItr(index);
    for (int itr = 0; itr < field.numCells(); ++itr) {
        // The bomb's own cell, cells that cannot match, and locked or gift cells stay still.
        if (itr == bombItr || !field.CanMatchCell(itr) || field.HasAny(itr, CellFlag::Lock | CellFlag::Gift)) continue;
        Jewel* piece = gf.GetJewel(itr);
        if (!piece) continue;
        const glm::vec2 point = Flat(gf.IndexToWorldPoint(field.ItrToIndex(itr)));
        // Puts the piece on its cell first, because AddWaveFx takes the current position as the
        // place to return to.
        piece->object().localPosition(glm::vec3(point, 0));
        const glm::vec2 delta = point - centre;
        // Halfway to the reach, about 2.28 units, k is 0.5 and the push is 0.25; from 4.56 units
        // on it is zero.
        const float k = std::clamp(glm::length(delta) / kBombReach, 0.0f, 1.0f);
        // A zero vector cannot be normalized, so a piece exactly at the centre gets no direction.
        const glm::vec2 direction = glm::length(delta) > 0 ? glm::normalize(delta) : glm::vec2(0);
        AddWaveFx(piece->object(), direction * (1 - k) * kBombPush);
    }
}

void FxManager::AddWaveFx(tartlet::Object& object, glm::vec2 force) {
    EffectProc& runner = GetEffectProc(object);
    // A piece already moving is skipped: its position in mid-push would be taken for its rest and
    // leave it displaced afterwards.
    if (runner.haveFx()) return;
    const glm::vec3 rest(Flat(object.position()), 0);
    auto out = std::make_shared<FxMove>(&object, kWaveTime);
    out->from = rest;
    out->to = rest + glm::vec3(force, 0);
    out->transitionFunction = Transitions::easeOut;
    auto back = std::make_shared<FxMove>(&object, kWaveTime);
    // Starts exactly where the first move ends, so there is no jump; the whole wave takes 0.5
    // seconds.
    back->from = out->to;
    back->to = rest;
    back->transitionFunction = Transitions::easeIn;
    runner.AddEffect(out);
    runner.AddEffect(back);
}

// Builds step + 1 points from start to end that swing round the start while moving away from it,
// turning either way with equal chance. With step 4 the first inner point is a third of the
// distance out at 90 degrees and the second is half out at 180.
std::vector<glm::vec3> FxManager::FindSpiralPos(glm::vec3 start, glm::vec3 end, int step, tartlet::Random& random) {
    // At least one inner point is needed, since the smoothing below reads the point two before the
    // end.
    step = std::max(step, 2);
    const float turn = random.Value() < 0.5f ? kSpiralTurn : -kSpiralTurn;
    std::vector<glm::vec3> points{start};
    for (int e = 1; e < step; ++e) {
        const int n = step - e;
        const glm::vec3 q = start + (end - start) / static_cast<float>(n);
        const glm::quat rotation(
            glm::radians(glm::vec3(0, 0, turn * static_cast<float>(e) / static_cast<float>(step))));
        points.push_back(start + rotation * (q - start));
    }
    points.push_back(end);
    const std::size_t last = points.size() - 1;
    // The last inner point would lie at full distance but turned away from the end, so it is
    // replaced by the middle of its two neighbours. With step 2 the path becomes a straight line.
    points[last - 1] = (points[last] + points[last - 2]) * 0.5f;
    return points;
}

glm::vec2 FxManager::GetLineEnd(const GameField& gf, Index index, Direction direction) {
    switch (direction) {
    case Direction::Up: return Flat(gf.GetLineUpPos(index));
    case Direction::Down: return Flat(gf.GetLineDownPos(index));
    case Direction::Left: return Flat(gf.GetLineLeftPos(index));
    case Direction::Right: return Flat(gf.GetLineRightPos(index));
    }
    // A direction outside the four gives the cell's own point, which makes a line of no length.
    return Flat(gf.IndexToWorldPoint(index));
}

}  // namespace Fx

TARTLET_COMPONENT_NAMED(Fx::FxManager, "FxManager")
