/*
 * Builds a flat navigation mesh and answers queries on it. Build triangulates the walkable
 * polygons, rasterises them into a grid with Recast, cuts out the obstacles, shrinks what is left
 * by the agent radius, and turns it into convex polygons packed for Detour. Points go in as (x, 0,
 * y), and results are read back from elements 0 and 2. The finished object owns its Detour mesh
 * and query; path searches share that query's node storage even though the methods are const, so
 * they must not overlap on two threads.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/DebugDraw.h"

namespace Engine {
namespace {

// The surface is flat: one cell layer around y = 0.
constexpr float CELL_HEIGHT = 0.1f;
// The floor at y = 0 lies in the middle of this range, 10 cells high, so obstacle marking over the
// whole range always reaches it.
constexpr float FLOOR_MIN = -0.5f;
constexpr float FLOOR_MAX = 0.5f;
constexpr unsigned short WALK_FLAG = 1;
// A longer route is cut off at this count; its last polygon is then not the target's, and the path
// is reported as partial.
constexpr int MAX_PATH_POLYS = 1024;
constexpr int MAX_CORNERS = 256;

// Recast objects need their own free functions; through these deleters every early return in Build
// releases what it had allocated.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};

// Twice the signed area of triangle o, a, b: positive for a counter-clockwise turn, 0 on a line.
// (0,0), (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise outlines: a 2 by 1 rectangle gives 2, or -2 when
// listed clockwise.
float SignedArea(const std::vector<Vector2>& poly) {
    float area = 0.0f;
    for (size_t i = 0, n = poly.size(); i < n; ++i) {
        const Vector2 a = poly[i], b = poly[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return 0.5f * area;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so a corner touching a
// candidate ear blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a simple polygon; appends triangles as index triples into `points`.
void Triangulate(std::vector<Vector2> poly, std::vector<Vector2>& points, std::vector<int>& tris) {
    if (poly.size() < 3)
        return;
    // The ear tests below assume counter-clockwise order.
    if (SignedArea(poly) < 0.0f)
        std::reverse(poly.begin(), poly.end());
    // All polygons share `points`, so indices are shifted: after a first polygon of 4 corners,
    // corner 2 of the next one is index 6.
    const int base = static_cast<int>(points.size());
    points.insert(points.end(), poly.begin(), poly.end());
    std::vector<int> idx(poly.size());
    for (size_t i = 0; i < idx.size(); ++i)
        idx[i] = static_cast<int>(i);
    size_t guard = 0;
    // Each pass cuts off one corner: a pentagon takes two passes to reach three corners, which
    // form the last triangle after the loop.
    while (idx.size() > 3 && guard++ < poly.size() * poly.size()) {
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            const int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i],
                      ic = idx[(i + 1) % idx.size()];
            const Vector2 a = poly[ia], b = poly[ib], c = poly[ic];
            if (Cross(a, b, c) <= 0.0f)
                continue;  // reflex or flat corner
            bool empty = true;
            // Corners already clipped are gone from `idx` and no longer matter; only the remaining
            // outline can reach into the ear.
            for (int j : idx) {
                if (j == ia || j == ib || j == ic)
                    continue;
                if (InTriangle(poly[j], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty)
                continue;
            // The last two are swapped so that the triangle faces up: a counter-clockwise triangle
            // in (x, y) faces down once y becomes Detour's z.
            tris.insert(tris.end(), {base + ia, base + ic, base + ib});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped)
            break;  // not simple; keep what was clipped
    }
    if (idx.size() == 3)
        tris.insert(tris.end(), {base + idx[0], base + idx[2], base + idx[1]});
}

void ToDetour(Vector2 p, float* out) {
    out[0] = p.x;
    out[1] = 0.0f;
    out[2] = p.y;
}

}  // namespace

void NavMeshBuildInput::AddRectangle(Vector2 center, Vector2 size) {
    // A negative size gives the same rectangle as a positive one.
    const float hx = 0.5f * std::fabs(size.x), hy = 0.5f * std::fabs(size.y);
    walkable.push_back({{center.x - hx, center.y - hy},
                        {center.x + hx, center.y - hy},
                        {center.x + hx, center.y + hy},
                        {center.x - hx, center.y + hy}});
}

NavMeshData::~NavMeshData() {
    // The query refers to the mesh, so it goes first. Both calls accept null, which happens when
    // Build gives up halfway.
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

const dtQueryFilter& NavMeshData::Filter() const {
    return *_filter;
}

Result<std::shared_ptr<NavMeshData>> NavMeshData::Build(const NavMeshBuildInput& input,
                                                        const NavMeshBuildSettings& settings) {
    using R = Result<std::shared_ptr<NavMeshData>>;
    // Written as a negation so that NaN is refused as well as zero and negative sizes.
    if (!(settings.cellSize > 0.0f))
        return R::Fail("navigation mesh: cell size must be positive");

    std::vector<Vector2> points;
    std::vector<int> tris;
    for (const auto& poly : input.walkable)
        Triangulate(poly, points, tris);
    if (tris.empty())
        return R::Fail("navigation mesh: no walkable area");

    Vector2 lo(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    // The box starts inside out, so the first point sets both of its corners.
    Vector2 hi = -lo;
    for (const Vector2& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Leaves two empty cells on every side: with 0.1 cells, a 10 by 30 area becomes a grid of 104
    // by 304.
    const float pad = 2.0f * settings.cellSize;
    float bmin[3] = {lo.x - pad, FLOOR_MIN, lo.y - pad};
    float bmax[3] = {hi.x + pad, FLOOR_MAX, hi.y + pad};
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, settings.cellSize, &width, &height);
    // Recast's polygon mesh stores cell coordinates in 16 bits. At a cell size of 0.1 the limit is
    // about 6552 world units per side.
    if (width > 0xfff0 || height > 0xfff0)
        return R::Fail("navigation mesh: area too large for its cell size");

    // Logging and timers are off; failures show only in the return values.
    rcContext ctx(false);
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, width, height, bmin, bmax, settings.cellSize,
                                       CELL_HEIGHT))
        return R::Fail("navigation mesh: out of memory");

    std::vector<float> verts(points.size() * 3);
    for (size_t i = 0; i < points.size(); ++i)
        ToDetour(points[i], &verts[i * 3]);
    const int triCount = static_cast<int>(tris.size() / 3);
    // Every triangle is walkable from the start; on a flat floor there is no slope to test.
    std::vector<unsigned char> areas(triCount, RC_WALKABLE_AREA);
    if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(points.size()), tris.data(),
                              areas.data(), triCount, *solid, 1))
        return R::Fail("navigation mesh: rasterisation failed");

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    // Walkable height 2 and climb 1 are in cells; the Detour parameters further down repeat them
    // in world units.
    if (!chf || !rcBuildCompactHeightfield(&ctx, 2, 1, *solid, *chf))
        return R::Fail("navigation mesh: compaction failed");
    // The compact form replaces it, so its memory is released before the remaining steps.
    solid.reset();

    // Obstacles are cut out before the erosion, so agents keep their radius from them too.
    for (const NavMeshObstacleBox& box : input.obstacles) {
        const float sinA = std::sin(box.angle), cosA = std::cos(box.angle);
        const Vector2 h(0.5f * std::fabs(box.size.x), 0.5f * std::fabs(box.size.y));
        const Vector2 corners[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
        float quad[12];
        for (int i = 0; i < 4; ++i) {
            const Vector2 c = corners[i];
            // Rotates the corner about the box centre, then moves it into place: for a 4 by 1 box
            // turned by 90 degrees, corner (2, 0.5) becomes (-0.5, 2).
            ToDetour(box.center + Vector2(cosA * c.x - sinA * c.y, sinA * c.x + cosA * c.y),
                     &quad[i * 3]);
        }
        rcMarkConvexPolyArea(&ctx, quad, 4, FLOOR_MIN, FLOOR_MAX, RC_NULL_AREA, *chf);
    }
    for (const auto& outline : input.obstacleOutlines) {
        if (outline.size() < 3)
            continue;
        std::vector<float> poly(outline.size() * 3);
        for (size_t i = 0; i < outline.size(); ++i)
            ToDetour(outline[i], &poly[i * 3]);
        rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(outline.size()), FLOOR_MIN,
                             FLOOR_MAX, RC_NULL_AREA, *chf);
    }
    // Rounded up to whole cells so the margin is not less than the radius: 0.25 at cell size 0.1
    // gives 3 cells. A negative radius counts as 0 and skips the erosion.
    const int erosion =
        static_cast<int>(std::ceil(std::max(settings.agentRadius, 0.0f) / settings.cellSize));
    if (erosion > 0 && !rcErodeWalkableArea(&ctx, erosion, *chf))
        return R::Fail("navigation mesh: erosion failed");
    if (!rcBuildDistanceField(&ctx, *chf))
        return R::Fail("navigation mesh: distance field failed");
    // Isolated regions under 4 cells are dropped, and those under 400 cells are merged into
    // neighbours where possible.
    if (!rcBuildRegionsMonotone(&ctx, *chf, 0, 4, 400))
        return R::Fail("navigation mesh: regions failed");

    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    // Limits wall edges to about 12 world units, counted in cells: 48 at a cell size of 0.25.
    const int maxEdge = static_cast<int>(12.0f / settings.cellSize);
    if (!contours ||
        !rcBuildContours(&ctx, *chf, 1.3f, maxEdge, *contours, RC_CONTOUR_TESS_WALL_EDGES))
        return R::Fail("navigation mesh: contours failed");
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *pmesh))
        return R::Fail("navigation mesh: polygons failed");
    // Reached when obstacles and erosion use up everything, as with a strip 0.3 wide and a radius
    // of 0.2.
    if (pmesh->npolys == 0)
        return R::Fail("navigation mesh: no walkable area is left around the obstacles");
    for (int i = 0; i < pmesh->npolys; ++i) {
        // The query filter set up at the end accepts only polygons with this flag; left at 0, none
        // would ever be found.
        pmesh->flags[i] = WALK_FLAG;
        pmesh->areas[i] = 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyFlags = pmesh->flags;
    params.polyAreas = pmesh->areas;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.walkableHeight = 2 * CELL_HEIGHT;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = CELL_HEIGHT;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = pmesh->cs;
    params.ch = pmesh->ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        return R::Fail("navigation mesh: packing failed");

    // The constructor is private, so `make_shared` cannot be used. From here on, an early return
    // frees the mesh and query through the destructor.
    std::shared_ptr<NavMeshData> result(new NavMeshData());
    result->_settings = settings;
    result->_polygonCount = pmesh->npolys;
    result->_mesh = dtAllocNavMesh();
    // The flag hands `data` over to the mesh, which frees it with the tile; without a mesh it has
    // to be freed here.
    if (!result->_mesh || dtStatusFailed(result->_mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        if (!result->_mesh)
            dtFree(data);
        return R::Fail("navigation mesh: Detour rejected the mesh");
    }
    result->_query = dtAllocNavMeshQuery();
    if (!result->_query ||
        dtStatusFailed(result->_query->init(result->_mesh, std::max(settings.maxSearchNodes, 64))))
        return R::Fail("navigation mesh: query set-up failed");
    result->_filter = std::make_unique<dtQueryFilter>();
    result->_filter->setIncludeFlags(WALK_FLAG);
    return result;
}

std::optional<Vector2> NavMeshData::SamplePosition(Vector2 position, float maxDistance) const {
    float center[3];
    ToDetour(position, center);
    const float extents[3] = {maxDistance, 1.0f, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(_query->findNearestPoly(center, extents, _filter.get(), &ref, nearest)) ||
        ref == 0)
        return std::nullopt;
    const Vector2 p(nearest[0], nearest[2]);
    // The search area is a box, so its corners lie too far out: with a maximum of 2, a point 1.9
    // away on both axes is found but is about 2.69 away.
    if (Vector2::Distance(p, position) > maxDistance)
        return std::nullopt;
    return p;
}

NavMeshPath NavMeshData::CalculatePath(Vector2 from, Vector2 to, float searchDistance) const {
    NavMeshPath path;
    CalculatePath(from, to, path, searchDistance);
    return path;
}

void NavMeshData::CalculatePath(Vector2 from, Vector2 to, NavMeshPath& path,
                                float searchDistance) const {
    // Set first, so that each early return below leaves an invalid path without old corners.
    path.status = NavMeshPathStatus::PathInvalid;
    path.corners.clear();
    const float extents[3] = {searchDistance, 1.0f, searchDistance};
    float start[3], end[3], startOn[3], endOn[3];
    ToDetour(from, start);
    ToDetour(to, end);
    dtPolyRef startRef = 0, endRef = 0;
    _query->findNearestPoly(start, extents, _filter.get(), &startRef, startOn);
    _query->findNearestPoly(end, extents, _filter.get(), &endRef, endOn);
    // A search that fails or finds nothing leaves its reference at 0, so the statuses need no
    // check.
    if (startRef == 0 || endRef == 0)
        return;

    dtPolyRef polys[MAX_PATH_POLYS];
    int polyCount = 0;
    const dtStatus status = _query->findPath(startRef, endRef, startOn, endOn, _filter.get(), polys,
                                             &polyCount, MAX_PATH_POLYS);
    if (dtStatusFailed(status) || polyCount == 0)
        return;

    // Either sign is enough: the search stopped short of the target, or the list of polygons was
    // cut off before it.
    const bool partial =
        dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
    float goal[3];
    rcVcopy(goal, endOn);
    // `endOn` lies on a polygon the route does not reach, so the goal becomes the point of the
    // last polygon closest to the target.
    if (partial)
        _query->closestPointOnPoly(polys[polyCount - 1], end, goal, nullptr);

    float corners[MAX_CORNERS * 3];
    int cornerCount = 0;
    // Turns the chain of polygons into the shortest line through them, keeping only the points
    // where it bends and both ends.
    if (dtStatusFailed(_query->findStraightPath(startOn, goal, polys, polyCount, corners, nullptr,
                                                nullptr, &cornerCount, MAX_CORNERS)))
        return;
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    for (int i = 0; i < cornerCount; ++i)
        path.corners.emplace_back(corners[i * 3], corners[i * 3 + 2]);
}

std::vector<std::vector<Vector2>> NavMeshData::Polygons() const {
    std::vector<std::vector<Vector2>> out;
    const dtNavMesh* mesh = _mesh;
    for (int t = 0; t < mesh->getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh->getTile(t);
        // Tile slots that are not in use have no header.
        if (!tile || !tile->header)
            continue;
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            std::vector<Vector2> outline;
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* p = &tile->verts[poly.verts[v] * 3];
                outline.emplace_back(p[0], p[2]);
            }
            out.push_back(std::move(outline));
        }
    }
    return out;
}

void NavMeshData::Draw(Color color) const {
    // Checked before `Polygons`, which copies every outline.
    if (!DebugDraw::Enabled())
        return;
    for (const auto& outline : Polygons())
        DebugDraw::Polygon(outline, color);
}

void NavMeshData::DrawPath(const NavMeshPath& path, Color color, float duration) {
    DebugDraw::Polyline(path.corners, color, duration);
}

}  // namespace Engine
