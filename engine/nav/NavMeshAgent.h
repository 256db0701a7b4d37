// Walks its object over the navigation mesh: while enabled it stands on the mesh, follows a
// path to its destination around obstacles and other agents, and moves its transform (x, y;
// z is kept) in the navigation phase. Speeds are world units per second of engine time; the
// game sets `Speed` already multiplied by its game speed.
//
// Moving the transform from outside puts the agent there (on the mesh) and keeps its
// destination. Settings keep their values while the agent is disabled.
#pragma once
#include "engine/Component.h"
#include "engine/Vector3.h"
#include "engine/nav/NavCrowd.h"

namespace Engine {

class NavMeshAgent : public Component {
public:
    NavMeshAgent() = default;
    explicit NavMeshAgent(const NavAgentParams& params) : _params(params) {}
    ~NavMeshAgent() override;

    /// Top speed, world units per second (default 3.5).
    float Speed() const { return _params.speed; }
    void SetSpeed(float speed);
    /// World units per second squared (default 8).
    float Acceleration() const { return _params.acceleration; }
    void SetAcceleration(float acceleration);
    /// Stops this far before the destination, world units (default 0).
    float StoppingDistance() const { return _params.stoppingDistance; }
    void SetStoppingDistance(float distance);
    /// Avoidance radius, world units (default 0.5).
    float Radius() const { return _params.radius; }
    void SetRadius(float radius);

    /// A stopped agent holds its place and keeps its destination.
    bool IsStopped() const { return _stopped; }
    void SetIsStopped(bool stopped);

    /// Enabled, active and standing on a mesh.
    bool IsOnNavMesh() const;
    /// Starts walking to `target`; false when the agent or the target is off the mesh.
    bool SetDestination(Vector3 target);
    Vector3 Destination() const;
    void ResetPath();
    bool HasPath() const;
    bool PathPending() const;
    NavMeshPathStatus PathStatus() const;
    float RemainingDistance() const;
    /// World units per second on the plane (z 0).
    Vector3 Velocity() const;
    /// Puts the agent (and its object) at `position` at once, dropping its path.
    bool Warp(Vector3 position);

    /// A path from the agent to `target` on the current mesh, without walking it.
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMesh;
    void PushParams();
    void Leave();
    /// Called by the navigation phase around the crowd step.
    void BeforeStep();
    void AfterStep();

    int _id = -1;
    NavAgentParams _params;
    bool _stopped = false;
    Vector3 _written;  // the position the agent last gave its transform
};

}  // namespace Engine
