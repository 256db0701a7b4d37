// The navigation of the running world: the mesh agents walk (the last one a surface built),
// path queries on it, and the navigation phase, which finishes requested rebuilds and moves
// every agent one step of engine time.
//
//   NavMeshPath path;
//   if (NavMesh::CalculatePath(from, to, path) && path.status == NavMeshPathStatus::PathPartial)
//   ...
//
// The phase attaches itself to the current loop when the first surface or agent appears.
#pragma once
#include "engine/Vector3.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMeshData.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class NavMeshAgent;
class NavMeshSurface2D;

class NavMesh {
public:
    /// The path between two points (z ignored); false when there is no mesh or either point is
    /// too far from it (the path is then invalid and empty).
    static bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);
    /// The mesh point nearest to `position` within `maxDistance` world units, if any.
    static std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance);

    /// The mesh agents walk now, or null before the first build.
    static std::shared_ptr<NavMeshData> Current();
    /// Makes `mesh` the one agents walk; they are placed on it where they stand.
    static void SetCurrent(std::shared_ptr<NavMeshData> mesh);

    /// The navigation phase: completes rebuilds requested before the last phase, then moves
    /// the agents by `deltaTime` seconds of engine time.
    static void Step(float deltaTime);
    /// The mesh and every agent's path to the debug-draw sink (nothing without one).
    static void Draw();

    /// The agents' crowd (tests and benchmarks).
    static NavCrowd& Crowd();
    /// Attaches the phase to the current loop unless it runs there already.
    static void EnsureAttached();

private:
    friend class NavMeshAgent;
    friend class NavMeshSurface2D;
    static void RegisterAgent(int id, NavMeshAgent* agent);
    static void UnregisterAgent(int id);
    /// A rebuild of `surface` at a later navigation phase; the flag turns true when done.
    static std::shared_ptr<const bool> RequestRebuild(NavMeshSurface2D* surface);
    static void FinishRequests();
};

}  // namespace Engine
