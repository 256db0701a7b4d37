// The agents that walk a navigation mesh, steered together by DetourCrowd: path following,
// avoidance of each other and of the mesh edges. Agents are slots with ids (a new agent takes
// the lowest free one); `Update` moves them all by one step of engine time, in a fixed order,
// so the same calls give the same walk.
//
// A stopped agent, or one whose speed is 0, does not move from its place (its velocity is
// zero at once, with no braking). When the mesh is replaced every agent is placed on the new
// mesh where it stands and asks again for its destination.
#pragma once
#include "engine/Vector2.h"
#include "engine/nav/NavMeshData.h"

#include <memory>
#include <vector>

class dtCrowd;

namespace Engine {

struct NavAgentParams {
    /// Top speed in world units per second of engine time (the game multiplies in its speed).
    float speed = 3.5f;
    /// How fast the velocity may change, world units per second squared.
    float acceleration = 8.0f;
    /// The agent stops this far (world units, along its path) before its destination.
    float stoppingDistance = 0.0f;
    /// Avoidance radius against other agents, world units.
    float radius = 0.5f;
};

class NavCrowd {
public:
    explicit NavCrowd(int capacity = 256);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    /// Puts every agent on `mesh` (or takes them all off with null).
    void SetMesh(std::shared_ptr<NavMeshData> mesh);
    const std::shared_ptr<NavMeshData>& Mesh() const { return _mesh; }

    /// Adds an agent at `position`; it is on the mesh when the mesh has a point near enough.
    int Add(Vector2 position, const NavAgentParams& params);
    void Remove(int id);
    bool IsValid(int id) const;
    int Count() const { return _liveCount; }

    bool IsOnNavMesh(int id) const;
    /// Asks for a path to `target`; false when the agent or the target is off the mesh.
    bool SetDestination(int id, Vector2 target);
    void ResetPath(int id);
    bool HasDestination(int id) const;
    Vector2 Destination(int id) const;
    /// True while the path is still being searched.
    bool PathPending(int id) const;
    /// Whether the agent's current path reaches its destination.
    NavMeshPathStatus PathStatus(int id) const;
    /// Distance left along the known corners of the path (world units); 0 without a path.
    float RemainingDistance(int id) const;

    void SetStopped(int id, bool stopped);
    bool IsStopped(int id) const;
    void SetParams(int id, const NavAgentParams& params);
    const NavAgentParams& Params(int id) const;

    /// Moves the agent to `position` at once, dropping its path; false when off the mesh there.
    bool Warp(int id, Vector2 position);
    Vector2 Position(int id) const;
    /// Current velocity, world units per second.
    Vector2 Velocity(int id) const;

    /// Moves every agent by `dt` seconds; nothing moves for `dt` <= 0.
    void Update(float dt);

private:
    struct Slot {
        bool live = false;
        bool stopped = false;
        bool hasDestination = false;
        bool arrived = false;
        bool arrivedPartial = false;
        bool paramsDirty = false;
        int index = -1;  // crowd index, -1 while off the mesh
        NavAgentParams params;
        Vector2 position{0.0f, 0.0f};
        Vector2 velocity{0.0f, 0.0f};
        Vector2 destination{0.0f, 0.0f};
    };

    void Recreate(int capacity);
    void Place(int id);
    void Unplace(int id);
    bool Request(int id);
    void ApplyParams(Slot& s);

    std::shared_ptr<NavMeshData> _mesh;
    dtCrowd* _crowd = nullptr;
    int _capacity;
    std::vector<Slot> _slots;
    std::vector<int> _free;
    int _liveCount = 0;
};

}  // namespace Engine
