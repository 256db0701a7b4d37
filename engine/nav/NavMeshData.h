// A built 2D navigation mesh: Recast turns a walkable area (rectangles and polygons) minus
// obstacle boxes into polygons, and Detour answers path and nearest-point queries on them.
// The world plane (x, y) is Detour's (x, 0, y). Immutable once built; a rebuild makes a new one.
//
//   NavMeshBuildInput input;
//   input.AddRectangle({0, 0}, {10, 30});
//   input.obstacles.push_back({{0, 5}, {4, 1}, 0.0f});
//   auto mesh = NavMeshData::Build(input, {});
//   NavMeshPath path = mesh.Value()->CalculatePath({0, 0}, {0, 10});
#pragma once
#include "engine/Result.h"
#include "engine/Vector2.h"
#include "engine/ui/Color.h"

#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

/// A box that no agent may enter: centre, full size and rotation in radians.
struct NavMeshObstacleBox {
    Vector2 center{0.0f, 0.0f};
    Vector2 size{1.0f, 1.0f};
    float angle = 0.0f;
};

struct NavMeshBuildInput {
    /// Simple polygons (either winding) whose union is walkable.
    std::vector<std::vector<Vector2>> walkable;
    std::vector<NavMeshObstacleBox> obstacles;
    /// Convex outlines that no agent may enter, for obstacles that are not plain boxes.
    std::vector<std::vector<Vector2>> obstacleOutlines;

    /// Adds a walkable axis-aligned rectangle of full `size` around `center`.
    void AddRectangle(Vector2 center, Vector2 size);
};

struct NavMeshBuildSettings {
    /// Size of a rasterisation cell in world units; smaller is finer and slower to build.
    float cellSize = 0.1f;
    /// Agents keep this far from walls and obstacles (world units).
    float agentRadius = 0.2f;
    /// Search nodes of one path query; long fields need more.
    int maxSearchNodes = 8192;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

/// A path as its corner points, from the start to where it ends. A partial path ends at the
/// reachable point nearest to the target; an invalid one has no corners.
struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector2> corners;
};

class NavMeshData {
public:
    /// Builds the mesh; fails with a message when the input has no walkable area left.
    static Result<std::shared_ptr<NavMeshData>> Build(const NavMeshBuildInput& input,
                                                      const NavMeshBuildSettings& settings);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    /// Path between two points, each first moved to the mesh within `searchDistance` world units.
    NavMeshPath CalculatePath(Vector2 from, Vector2 to, float searchDistance = 2.0f) const;
    /// The same into `path`, reusing its corner storage (a path asked for every frame).
    void CalculatePath(Vector2 from, Vector2 to, NavMeshPath& path,
                       float searchDistance = 2.0f) const;
    /// The point of the mesh nearest to `position` within `maxDistance`, if any.
    std::optional<Vector2> SamplePosition(Vector2 position, float maxDistance) const;
    int PolygonCount() const { return _polygonCount; }
    const NavMeshBuildSettings& Settings() const { return _settings; }

    /// Outlines of the mesh polygons, for debug drawing.
    std::vector<std::vector<Vector2>> Polygons() const;
    /// Sends the polygon outlines to `DebugDraw` (nothing without a sink).
    void Draw(Color color = {0, 0.6f, 1, 1}) const;
    /// Sends a path's corners to `DebugDraw` as one open line.
    static void DrawPath(const NavMeshPath& path, Color color = {1, 0.5f, 0, 1},
                         float duration = 0.0f);

    dtNavMesh* Mesh() const { return _mesh; }
    dtNavMeshQuery* Query() const { return _query; }
    const dtQueryFilter& Filter() const;

private:
    NavMeshData() = default;

    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    std::unique_ptr<dtQueryFilter> _filter;
    NavMeshBuildSettings _settings;
    int _polygonCount = 0;
};

}  // namespace Engine
