#include "core/fx/FxFlights.h"

#include "core/fx/Placement.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Values.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Fx {
namespace {

// The flying object's up direction points this far round from its direction of motion, and
// turns toward it at this rate (a share of the way per second, at most all of it in a step).
constexpr float kHeadingTurnDegrees = 210;
constexpr float kHeadingFollowRate = 20;

glm::vec3 RotatedAboutZ(const glm::vec3& v, float degrees) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

/// Turns direction `a` toward `b` by the share t of the angle between them.
glm::vec3 SlerpDirection(const glm::vec3& a, const glm::vec3& b, float t) {
    const glm::vec3 na = tartlet::Normalized(a);
    const glm::vec3 nb = tartlet::Normalized(b);
    if (na == glm::vec3(0) || nb == glm::vec3(0)) return tartlet::LerpVector(a, b, t);
    const float angle = std::acos(std::clamp(glm::dot(na, nb), -1.0f, 1.0f));
    if (angle < 1e-5f) return nb;
    glm::vec3 axis = glm::cross(na, nb);
    if (glm::length(axis) < 1e-6f) axis = glm::vec3(0, 0, 1);  // opposite: turn in the screen plane
    axis = glm::normalize(axis);
    const float turn = angle * t;
    // Rodrigues' rotation of na about the axis.
    return na * std::cos(turn) + glm::cross(axis, na) * std::sin(turn) +
           axis * glm::dot(axis, na) * (1 - std::cos(turn));
}

}  // namespace

void FxMoveToTransformRandomize::Start() {
    FxTransform::Start();
    if (!TargetTransform) {
        tartlet::Log::Error("Target is null");
        return;
    }
    tartlet::Random& random = tartlet::Engine::current().random();
    const float x = random.Range(-Randomize.x, Randomize.x);
    const float y = random.Range(-Randomize.y, Randomize.y) + VerticalOffset;
    _offset = {x, y};
}

void FxMoveToTransformRandomize::Update(float dt) {
    FxTransform::Update(dt);
    tartlet::Object* goal = TargetTransform.get();
    if (!goal) return;
    const glm::vec3 end = goal->position() + glm::vec3(_offset, 0);
    Placement().position(tartlet::LerpVector(StartPos, end, coef()));
}

std::vector<glm::vec3> FxMoveSpline::ArcPoints() const {
    const glm::vec3 d = to - from;
    glm::vec3 first(-d.y, d.x, 0);
    glm::vec3 second(d.y, -d.x, 0);
    tartlet::Random& random = tartlet::Engine::current().random();
    if (random.Range(0, 2) == 0) {
        first = -first;
        second = -second;
    }
    const glm::vec3 side = random.Value() > 0.5f ? first : second;
    const glm::vec3 middle = from + d * 0.5f + tartlet::Normalized(side) * (glm::length(side) * 0.5f * perpTwo);
    return {from, middle, to};
}

void FxMoveSpline::Start() {
    FxTransform::Start();
    const std::vector<glm::vec3> given = points.empty() ? ArcPoints() : points;
    pts.clear();
    distances.clear();
    if (given.size() < 2) {
        tartlet::Log::Error("FxMoveSpline - a flight needs two points or more; the object stays");
        return;
    }
    if (uniformSpeed) {
        pts = given;
        distances.assign(1, 0);
        for (std::size_t i = 1; i < pts.size(); ++i)
            distances.push_back(distances.back() + glm::distance(pts[i - 1], pts[i]));
        maxDistance = distances.back();
        currentPosition = pts.front();
        Place(currentPosition);
        return;
    }
    // One mirrored point beyond each end lets the curve pass through the first and last points.
    pts.push_back(given[0] * 2.0f - given[1]);
    pts.insert(pts.end(), given.begin(), given.end());
    pts.push_back(given[given.size() - 1] * 2.0f - given[given.size() - 2]);
}

std::optional<glm::vec3> FxMoveSpline::GetPosition() const {
    const float currentDistance = maxDistance * tartlet::Clamp01(coef());
    for (std::size_t i = 1; i < distances.size(); ++i) {
        if (distances[i] > currentDistance) {
            const float share = (currentDistance - distances[i - 1]) / (distances[i] - distances[i - 1]);
            return pts[i - 1] + (pts[i] - pts[i - 1]) * share;
        }
    }
    return std::nullopt;  // at the very end no segment lies beyond: the step changes nothing
}

glm::vec3 FxMoveSpline::Interp(float t) const {
    const int sections = static_cast<int>(pts.size()) - 3;
    const int k = std::min(static_cast<int>(std::floor(t * static_cast<float>(sections))), sections - 1);
    const float u = t * static_cast<float>(sections) - static_cast<float>(k);
    const glm::vec3& a = pts[k];
    const glm::vec3& b = pts[k + 1];
    const glm::vec3& c = pts[k + 2];
    const glm::vec3& e = pts[k + 3];
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + e) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * c - e) * (u * u) +
                   (-a + c) * u + 2.0f * b);
}

void FxMoveSpline::Update(float dt) {
    FxTransform::Update(dt);
    if (pts.size() < 2) return;  // no flight (too few points)
    const std::optional<glm::vec3> next = uniformSpeed ? GetPosition() : std::optional(Interp(coef()));
    // A position of exactly zero is taken for "none" and skipped, as it always has been.
    if (!next || *next == glm::vec3(0)) return;
    if (uniformSpeed) currentPosition = *next;
    if (rotate) {
        const glm::vec3 heading = RotatedAboutZ(*next - Present(), kHeadingTurnDegrees);
        SetWorldUp(Placement(), SlerpDirection(WorldUp(Placement()), heading, std::min(kHeadingFollowRate * dt, 1.0f)));
    }
    Place(*next);
}

glm::vec3 FxMoveSpline::Present() const {
    return isLocal ? Placement().localPosition() : Placement().position();
}

void FxMoveSpline::Place(const glm::vec3& position) const {
    if (isLocal) {
        Placement().localPosition(position);
    } else {
        Placement().position(position);
    }
}

}  // namespace Fx
