/*
 * Holds each owner's polygons, joins them into one graph and answers point and path queries over
 * it. Set and Remove change the sources and mark the graph dirty; the next query rebuilds it
 * through Polygons(). Checked gives the polygons one winding, on which the inside tests, edge
 * matching and left/right portals depend. A path query runs Nearest for both ends, then Corridor,
 * then StraightPath; polygon numbers are indexes into _polygons, so they hold only until the next
 * rebuild.
 */
#include "engine/Navigation/NavMeshWorld.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <stdexcept>
#include <tuple>

namespace TesselEngine {

namespace {

// Twice the signed area of (a, b, c) seen from above: positive when c lies left of a -> b.
float Cross2(Vector3 a, Vector3 b, Vector3 c) { return (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z); }

bool Same(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; }

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float length2 = Vector3::Dot(ab, ab);
    if (length2 == 0) return a;
    // For p (5, 1, 0) and the edge (4, 0, -4) to (4, 0, 4), t is 32 / 64 = 0.5, giving (4, 0, 0).
    const float t = std::clamp(Vector3::Dot(p - a, ab) / length2, 0.0f, 1.0f);
    return a + ab * t;
}

// Vertices weld when they round to the same millimetre.
using VertexKey = std::tuple<long, long, long>;
// Rounding to a grid decides, not distance: 4.0003 and 4 both give 4000. Height counts too, so
// edges one above the other stay apart.
VertexKey KeyOf(Vector3 v) { return {std::lround(v.x * 1000), std::lround(v.y * 1000), std::lround(v.z * 1000)}; }

} // namespace

NavMeshWorld& NavMeshWorld::Current() { return Engine::Current().Service<NavMeshWorld>(); }

void NavMeshWorld::Set(const void* owner, const std::vector<std::vector<Vector3>>& polygons) {
    // The right side is evaluated first, so a throw from Checked leaves the owner's former
    // polygons and _dirty as they were.
    _sources[owner] = Checked(polygons);
    _dirty = true;
}

std::vector<std::vector<Vector3>> NavMeshWorld::Checked(std::vector<std::vector<Vector3>> polygons) {
    std::vector<std::vector<Vector3>> accepted;
    for (auto& polygon : polygons) {
        if (polygon.size() < 3) throw std::invalid_argument("a navigation polygon needs at least three points");
        float area = 0;
        // The sum is twice the signed area: the square (-4, -4), (4, -4), (4, 4), (-4, 4) in x and
        // z gives 4 * 32 = 128. Listed the other way round it gives -128 and is reversed.
        for (size_t i = 0; i < polygon.size(); ++i) area += Cross2({}, polygon[i], polygon[(i + 1) % polygon.size()]);
        if (area < 0) std::reverse(polygon.begin(), polygon.end());
        if (std::abs(area) < 1e-8f) throw std::invalid_argument("a navigation polygon has no area seen from above");
        for (size_t i = 0; i < polygon.size(); ++i) {
            const auto& a = polygon[i];
            const auto& b = polygon[(i + 1) % polygon.size()];
            const auto& c = polygon[(i + 2) % polygon.size()];
            // The small tolerance admits points lying on a straight line.
            if (Cross2(a, b, c) < -1e-6f) throw std::invalid_argument("a navigation polygon is not convex");
        }
        accepted.push_back(std::move(polygon));
    }
    return accepted;
}

void NavMeshWorld::Remove(const void* owner) {
    if (_sources.erase(owner) > 0) _dirty = true;
}

const std::vector<NavMeshWorld::Polygon>& NavMeshWorld::Polygons() {
    if (_dirty) Rebuild();
    return _polygons;
}

void NavMeshWorld::Rebuild() {
    _dirty = false;
    _polygons.clear();
    for (const auto& [owner, polygons] : _sources) {
        for (const auto& vertices : polygons) {
            Polygon polygon;
            polygon.vertices = vertices;
            Vector3 normal;
            Vector3 sum;
            for (size_t i = 0; i < vertices.size(); ++i) {
                const auto& a = vertices[i];
                const auto& b = vertices[(i + 1) % vertices.size()];
                // Newell's sum gives a normal even when some successive points are collinear. For
                // counter-clockwise points it faces down (y is -128 for the 8-unit square around
                // the origin), so the sign is turned below.
                normal = normal + Vector3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
                sum = sum + a;
            }
            const float length = normal.magnitude();
            polygon.normal = length > 0 ? normal / length : Vector3::up();
            if (polygon.normal.y < 0) polygon.normal = -polygon.normal;
            polygon.center = sum / static_cast<float>(vertices.size());
            polygon.neighbours.assign(vertices.size(), -1);
            _polygons.push_back(std::move(polygon));
        }
    }
    std::map<std::pair<VertexKey, VertexKey>, std::pair<int, int>> openEdges;  // (from, to) -> (polygon, edge)
    for (int p = 0; p < static_cast<int>(_polygons.size()); ++p) {
        auto& polygon = _polygons[static_cast<size_t>(p)];
        const auto count = polygon.vertices.size();
        for (size_t e = 0; e < count; ++e) {
            const auto from = KeyOf(polygon.vertices[e]);
            const auto to = KeyOf(polygon.vertices[(e + 1) % count]);
            // A neighbour walks the shared edge the other way round.
            const auto twin = openEdges.find({to, from});
            // An edge waits in openEdges until its twin appears; then both polygons point at each
            // other and the entry goes. Only whole edges with matching ends join, and an unmatched
            // edge keeps neighbour -1 as a border.
            if (twin == openEdges.end()) {
                openEdges[{from, to}] = {p, static_cast<int>(e)};
                continue;
            }
            const auto [q, f] = twin->second;
            polygon.neighbours[e] = q;
            _polygons[static_cast<size_t>(q)].neighbours[static_cast<size_t>(f)] = p;
            openEdges.erase(twin);
        }
    }
}

// Finds the highest surface at or under the point: with floors at 0 and 3, a point at y 2 gives 0
// and one at y 5 gives 3. Empty when nothing lies below.
std::optional<float> NavMeshWorld::SurfaceBelow(Vector3 point) {
    std::optional<float> best;
    for (const auto& polygon : Polygons()) {
        const auto& v = polygon.vertices;
        bool inside = true;
        for (size_t i = 0; i < v.size() && inside; ++i) inside = Cross2(v[i], v[(i + 1) % v.size()], point) >= -1e-6f;
        if (!inside || polygon.normal.y <= 1e-6f) continue;
        const Vector3 n = polygon.normal;
        // Solves the plane for y at the point's x and z. On a ramp rising 1 per unit of x, 2 units
        // along from v[0] gives v[0].y + 2. The skip above keeps n.y from being zero.
        const float height = v[0].y - (n.x * (point.x - v[0].x) + n.z * (point.z - v[0].z)) / n.y;
        if (height > point.y + 1e-4f) continue;
        if (!best || height > *best) best = height;
    }
    return best;
}

std::optional<std::pair<int, Vector3>> NavMeshWorld::Nearest(Vector3 point, float maxDistance) {
    const auto& polygons = Polygons();
    std::optional<std::pair<int, Vector3>> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int p = 0; p < static_cast<int>(polygons.size()); ++p) {
        const auto& polygon = polygons[static_cast<size_t>(p)];
        const auto& v = polygon.vertices;
        // Drops the point onto the plane along the normal; if that lands outside the outline, the
        // nearest point is on an edge.
        const Vector3 onPlane = point - polygon.normal * Vector3::Dot(point - v[0], polygon.normal);
        bool inside = true;
        for (size_t i = 0; i < v.size() && inside; ++i) inside = Cross2(v[i], v[(i + 1) % v.size()], onPlane) >= -1e-6f;
        Vector3 nearest = onPlane;
        if (!inside) {
            float edgeBest = std::numeric_limits<float>::infinity();
            for (size_t i = 0; i < v.size(); ++i) {
                const Vector3 candidate = ClosestOnSegment(point, v[i], v[(i + 1) % v.size()]);
                const float d = Vector3::Distance(point, candidate);
                if (d < edgeBest) {
                    edgeBest = d;
                    nearest = candidate;
                }
            }
        }
        const float distance = Vector3::Distance(point, nearest);
        // Point (5, 1, 0) and an 8-unit square around the origin give (4, 0, 0) at about 1.41:
        // within a limit of 2, beyond a limit of 1. On a tie the earlier polygon stays.
        if (distance <= maxDistance && distance < bestDistance) {
            bestDistance = distance;
            best = {p, nearest};
        }
    }
    return best;
}

// A* search over neighbouring polygons. The straight distance to the target never exceeds the cost
// still to come, so a closed polygon's cost is final. Both ends in one polygon give a one-element
// corridor; no connection gives an empty one.
std::vector<int> NavMeshWorld::Corridor(int first, int last, Vector3 from, Vector3 to) {
    const auto& polygons = Polygons();
    const auto count = polygons.size();
    if (first < 0 || last < 0 || static_cast<size_t>(first) >= count || static_cast<size_t>(last) >= count) return {};
    // A polygon is reached at its centre, the first one at the start point.
    auto point = [&](int p) { return p == first ? from : (p == last ? to : polygons[static_cast<size_t>(p)].center); };
    std::vector<float> cost(count, std::numeric_limits<float>::infinity());
    std::vector<int> came(count, -1);
    std::vector<bool> closed(count, false);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<size_t>(first)] = 0;
    open.push({Vector3::Distance(from, to), first});
    while (!open.empty()) {
        const int p = open.top().second;
        open.pop();
        // A better cost pushes a second entry rather than changing the first, so outdated ones are
        // dropped here.
        if (closed[static_cast<size_t>(p)]) continue;
        closed[static_cast<size_t>(p)] = true;
        if (p == last) break;
        for (int q : polygons[static_cast<size_t>(p)].neighbours) {
            if (q < 0 || closed[static_cast<size_t>(q)]) continue;
            const float g = cost[static_cast<size_t>(p)] + Vector3::Distance(point(p), point(q));
            if (g >= cost[static_cast<size_t>(q)]) continue;
            cost[static_cast<size_t>(q)] = g;
            came[static_cast<size_t>(q)] = p;
            open.push({g + Vector3::Distance(point(q), to), q});
        }
    }
    if (!closed[static_cast<size_t>(last)]) return {};
    std::vector<int> corridor;
    for (int p = last; p != -1; p = came[static_cast<size_t>(p)]) corridor.push_back(p);
    std::reverse(corridor.begin(), corridor.end());
    return corridor;
}

// Funnel walk: left and right bound the directions open from apex, and the portals narrow them.
// From (1, 1) to (5, 7) in x and z, through portals (4, 4)-(4, 0) and (4, 4)-(8, 4), the target
// falls left of the funnel, so (4, 4) becomes a turn and the path is (1, 1), (4, 4), (5, 7).
std::vector<Vector3> NavMeshWorld::StraightPath(const std::vector<int>& corridor, Vector3 from, Vector3 to) {
    const auto& polygons = Polygons();
    // The shared edges, as the walker sees them: left and right of its way through.
    std::vector<std::pair<Vector3, Vector3>> portals{{from, from}};
    for (size_t i = 0; i + 1 < corridor.size(); ++i) {
        const auto& polygon = polygons[static_cast<size_t>(corridor[i])];
        const auto& v = polygon.vertices;
        for (size_t e = 0; e < v.size(); ++e) {
            if (polygon.neighbours[e] != corridor[i + 1]) continue;
            // Counter-clockwise: leaving through edge (e, e+1), e+1 is on the left.
            portals.push_back({v[(e + 1) % v.size()], v[e]});
            break;
        }
    }
    portals.push_back({to, to});

    std::vector<Vector3> corners{from};
    Vector3 apex = from;
    Vector3 left = from;
    Vector3 right = from;
    size_t leftIndex = 0;
    size_t rightIndex = 0;
    size_t i = 1;
    // A side point the funnel cannot pass becomes a corner and the new apex; the walk goes on
    // from the shared edge after it.
    const auto turnAt = [&](Vector3 corner, size_t index) {
        if (!Same(corners.back(), corner)) corners.push_back(corner);
        apex = left = right = corner;
        leftIndex = rightIndex = index;
        // The loop's ++i then moves on to the portal after the turn.
        i = index;
    };
    for (; i < portals.size(); ++i) {
        const auto [l, r] = portals[i];
        if (Cross2(apex, right, r) >= 0) {  // r narrows the funnel from the right
            if (Same(apex, right) || Cross2(apex, left, r) < 0) {
                right = r;
                rightIndex = i;
            } else {  // it crosses the left side: the left point is a turn
                turnAt(left, leftIndex);
                continue;
            }
        }
        if (Cross2(apex, left, l) <= 0) {  // l narrows the funnel from the left
            if (Same(apex, left) || Cross2(apex, right, l) > 0) {
                left = l;
                leftIndex = i;
            } else {
                turnAt(right, rightIndex);
                continue;
            }
        }
    }
    // turnAt may already have added the target at the last portal. The size test still yields two
    // corners when start and target coincide, which the agent's first corner index of 1 needs.
    if (!Same(corners.back(), to) || corners.size() == 1) corners.push_back(to);
    return corners;
}

} // namespace TesselEngine
