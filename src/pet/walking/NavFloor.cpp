/*
 * Answers where a walker can stand and how it gets from one point to another around obstacles.
 * Contains is the base test: Nearest uses it to pick the walkable side of an edge, Corners to pick
 * the walkable side of a vertex, and Visible to judge a segment's midpoint. FindPath snaps both
 * ends with Nearest, tries the direct way, and otherwise searches the graph of Corners joined by
 * Visible. Nothing is cached, so a change to points or obstacles counts from the next call.
 */
#include "pet/walking/NavFloor.h"

#include "engine/data/Readers.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace tartlet {
namespace {

constexpr float kInsideNudge = 0.02f;  // units a snapped point is moved off the edge it lies on
constexpr float kCornerPush = 1.4f;    // corner nodes sit this many radii off their corner

// Counts the edges crossed by a ray from p toward larger x; an odd count means inside. In the unit
// square, (0.5, 0.5) meets just the right edge, so it is inside.
bool InPolygon(const std::vector<glm::vec2>& polygon, glm::vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2 a = polygon[i], b = polygon[j];
        // Comparing both ends with the same strict test counts a shared vertex once, and skips
        // level edges, so the division never meets a zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether two segments cross at a point inside both (touching ends do not count).
bool Crosses(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    // The signs tell on which side of one segment the other's ends lie. Both pairs must differ
    // strictly; a 0 means an end lies on the other's line.
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

glm::vec2 NearestOnSegment(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    const glm::vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // Clamping keeps the result between the ends; a segment of no length yields a.
    const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

template <typename F>
void ForEachEdge(const std::vector<glm::vec2>& polygon, F&& visit) {
    // Starting j at the last point adds the closing edge. For an empty polygon j wraps round, but
    // the loop never runs.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) visit(polygon[j], polygon[i]);
}

}  // namespace

void NavFloor::Obstacle::Describe(Schema<Obstacle>& schema) {
    schema.Field("points", &Obstacle::points);
}

void NavFloor::Describe(Schema<NavFloor>& schema) {
    schema.Field("points", &NavFloor::points).Required();
    schema.Field("obstacles", &NavFloor::obstacles);
    schema.Field("agentRadius", &NavFloor::agentRadius);
}

void NavFloor::OnDestroyed() {
    if (inst.get() == this) inst = nullptr;
}

bool NavFloor::Contains(glm::vec2 point) const {
    if (points.size() < 3 || !InPolygon(points, point)) return false;
    return std::none_of(obstacles.begin(), obstacles.end(), [&](const Obstacle& obstacle) {
        return obstacle.points.size() >= 3 && InPolygon(obstacle.points, point);
    });
}

// Also returns the point unchanged when no edge offers a walkable candidate, so a caller that
// needs a walkable result must test it with Contains.
glm::vec2 NavFloor::Nearest(glm::vec2 point) const {
    if (Contains(point) || points.size() < 3) return point;
    // The nearest point of any edge, stepped off it to a walkable side; an edge point inside other
    // furniture is no answer.
    glm::vec2 best = point;
    float bestDistance = std::numeric_limits<float>::max();
    auto consider = [&](glm::vec2 a, glm::vec2 b) {
        const glm::vec2 q = NearestOnSegment(a, b, point);
        const glm::vec2 along = b - a;
        // An edge between duplicate points has no normal; normalizing it would give NaN.
        if (glm::length(along) == 0) return;
        const glm::vec2 normal = glm::normalize(glm::vec2(-along.y, along.x));
        // Outlines may wind either way, so both sides are tried and Contains tells which one is
        // floor.
        for (float side : {1.0f, -1.0f}) {
            const glm::vec2 candidate = q + normal * side * kInsideNudge;
            const float distance = glm::distance(candidate, point);
            if (distance < bestDistance && Contains(candidate)) {
                bestDistance = distance;
                best = candidate;
            }
        }
    };
    ForEachEdge(points, consider);
    for (const Obstacle& obstacle : obstacles)
        if (obstacle.points.size() >= 3) ForEachEdge(obstacle.points, consider);
    return best;
}

bool NavFloor::SamplePosition(glm::vec2 point, float maxDistance, glm::vec2& found) const {
    if (points.size() < 3) return false;
    const glm::vec2 nearest = Nearest(point);
    // The second test catches the case where Nearest gave the point itself back: its distance is
    // 0, yet it is not walkable. found is written just on success.
    if (glm::distance(nearest, point) > maxDistance || !Contains(nearest)) return false;
    found = nearest;
    return true;
}

bool NavFloor::Visible(glm::vec2 a, glm::vec2 b) const {
    bool blocked = false;
    auto check = [&](glm::vec2 c, glm::vec2 d) { blocked = blocked || Crosses(a, b, c, d); };
    ForEachEdge(points, check);
    for (const Obstacle& obstacle : obstacles)
        if (obstacle.points.size() >= 3) ForEachEdge(obstacle.points, check);
    // Segments that merely touch a vertex do not count as crossing, so the diagonal between two
    // vertices of a square obstacle gets past the edge checks; its midpoint lies inside the
    // obstacle and rejects it.
    return !blocked && Contains((a + b) * 0.5f);
}

std::vector<glm::vec2> NavFloor::Corners() const {
    std::vector<glm::vec2> corners;
    auto addCorners = [&](const std::vector<glm::vec2>& polygon) {
        const std::size_t n = polygon.size();
        if (n < 3) return;
        for (std::size_t i = 0; i < n; ++i) {
            const glm::vec2 p = polygon[i];
            const glm::vec2 toPrev = polygon[(i + n - 1) % n] - p, toNext = polygon[(i + 1) % n] - p;
            if (glm::length(toPrev) == 0 || glm::length(toNext) == 0) continue;
            glm::vec2 bisector = glm::normalize(toPrev) + glm::normalize(toNext);
            bisector = glm::length(bisector) > 1e-4f ? glm::normalize(bisector) : glm::vec2(-toNext.y, toNext.x);
            // One side of the corner is walkable, or none (a corner inside other furniture).
            for (float side : {1.0f, -1.0f}) {
                // With the default radius a unit bisector puts the node 0.28 from the vertex,
                // which at a right angle is about 0.2 from each edge. Side 1 points into the angle
                // under 180 degrees: floor at an outer corner of the room, furniture at a table's
                // corner, where side -1 is then taken.
                const glm::vec2 candidate = p + bisector * side * agentRadius * kCornerPush;
                if (Contains(candidate)) {
                    corners.push_back(candidate);
                    break;
                }
            }
        }
    };
    addCorners(points);
    for (const Obstacle& obstacle : obstacles) addCorners(obstacle.points);
    return corners;
}

std::vector<glm::vec2> NavFloor::FindPath(glm::vec2 from, glm::vec2 to) const {
    if (points.size() < 3) return {};
    const glm::vec2 start = Nearest(from), goal = Nearest(to);
    // Ends closer than the nudge count as joined, even if Visible refuses them.
    if (Visible(start, goal) || glm::distance(start, goal) < kInsideNudge) return {start, goal};
    // Dijkstra over the visibility graph: node 0 the start, 1 the goal, then the corners.
    std::vector<glm::vec2> nodes{start, goal};
    for (glm::vec2 corner : Corners()) nodes.push_back(corner);
    const std::size_t n = nodes.size();
    std::vector<float> distance(n, std::numeric_limits<float>::max());
    std::vector<int> previous(n, -1);
    std::vector<bool> done(n, false);
    distance[0] = 0;
    for (std::size_t round = 0; round < n; ++round) {
        int current = -1;
        for (std::size_t i = 0; i < n; ++i)
            if (!done[i] && (current < 0 || distance[i] < distance[current])) current = static_cast<int>(i);
        // Once the goal is the nearest open node its distance is final. A nearest distance still
        // at the maximum means the remaining nodes cannot be reached.
        if (current < 0 || distance[current] == std::numeric_limits<float>::max() || current == 1) break;
        done[current] = true;
        for (std::size_t i = 0; i < n; ++i) {
            if (done[i] || !Visible(nodes[current], nodes[i])) continue;
            const float through = distance[current] + glm::distance(nodes[current], nodes[i]);
            if (through < distance[i]) {
                distance[i] = through;
                previous[i] = current;
            }
        }
    }
    if (previous[1] < 0) return {};
    std::vector<glm::vec2> path;
    // Follows the links back from the goal. The start is finished first, so its link stays -1 and
    // ends the walk; the list is then reversed to run from start to goal.
    for (int node = 1; node >= 0; node = previous[node]) path.push_back(nodes[node]);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::NavFloor, "NavFloor")
