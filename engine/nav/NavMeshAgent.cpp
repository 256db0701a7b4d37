/*
 * Ties a component's transform to a slot in the shared crowd. Enabling takes a slot and registers
 * the agent for the navigation step; disabling or destruction gives both back. Without a slot
 * `_id` is -1, and settings are only stored while queries give neutral results. Around each crowd
 * update, BeforeStep carries outside moves into the crowd and AfterStep carries the crowd's
 * position back, with `_written` telling the two kinds of movement apart.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/Transform.h"
#include "engine/nav/NavMesh.h"

#include <utility>

namespace Engine {
namespace {

Vector2 Flat(Vector3 v) {
    return Vector2(v.x, v.y);
}

}  // namespace

NavMeshAgent::~NavMeshAgent() {
    Leave();
}

void NavMeshAgent::OnEnable() {
    if (_id >= 0)
        return;
    // Before the agent is added, because a new loop drops the old mesh only while the crowd is
    // empty.
    NavMesh::EnsureAttached();
    NavCrowd& crowd = NavMesh::Crowd();
    const Vector3 at = transform()->Position();
    _id = crowd.Add(Flat(at), _params);
    // `Add` takes only the parameters, so a stop set while disabled is handed over here.
    crowd.SetStopped(_id, _stopped);
    NavMesh::RegisterAgent(_id, this);
    // Standing on the mesh may have moved it a little.
    if (crowd.IsOnNavMesh(_id)) {
        const Vector2 p = crowd.Position(_id);
        _written = Vector3(p.x, p.y, at.z);
        transform()->SetPosition(_written);
    } else {
        // Matches the transform, so the next BeforeStep does not take it for an outside move.
        _written = at;
    }
}

void NavMeshAgent::OnDisable() {
    Leave();
}

void NavMeshAgent::Leave() {
    if (_id < 0)
        return;
    // The id is cleared first, so a second call, as from the destructor after OnDisable, returns
    // at once.
    const int id = std::exchange(_id, -1);
    NavMesh::UnregisterAgent(id);
    NavMesh::Crowd().Remove(id);
}

// Setters store the value before calling this; without a slot it waits in `_params` until OnEnable
// passes it on.
void NavMeshAgent::PushParams() {
    if (_id >= 0)
        NavMesh::Crowd().SetParams(_id, _params);
}

void NavMeshAgent::SetSpeed(float speed) {
    _params.speed = speed;
    PushParams();
}
void NavMeshAgent::SetAcceleration(float acceleration) {
    _params.acceleration = acceleration;
    PushParams();
}
void NavMeshAgent::SetStoppingDistance(float distance) {
    _params.stoppingDistance = distance;
    PushParams();
}
void NavMeshAgent::SetRadius(float radius) {
    _params.radius = radius;
    PushParams();
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    _stopped = stopped;
    if (_id >= 0)
        NavMesh::Crowd().SetStopped(_id, stopped);
}

bool NavMeshAgent::IsOnNavMesh() const {
    return _id >= 0 && NavMesh::Crowd().IsOnNavMesh(_id);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    return _id >= 0 && NavMesh::Crowd().SetDestination(_id, Flat(target));
}

Vector3 NavMeshAgent::Destination() const {
    if (_id < 0)
        return transform()->Position();
    const Vector2 d = NavMesh::Crowd().HasDestination(_id) ? NavMesh::Crowd().Destination(_id)
                                                           : Flat(transform()->Position());
    return Vector3(d.x, d.y, 0.0f);
}

void NavMeshAgent::ResetPath() {
    if (_id >= 0)
        NavMesh::Crowd().ResetPath(_id);
}

bool NavMeshAgent::HasPath() const {
    return _id >= 0 && NavMesh::Crowd().HasDestination(_id);
}
bool NavMeshAgent::PathPending() const {
    return _id >= 0 && NavMesh::Crowd().PathPending(_id);
}

NavMeshPathStatus NavMeshAgent::PathStatus() const {
    return _id >= 0 ? NavMesh::Crowd().PathStatus(_id) : NavMeshPathStatus::PathInvalid;
}

float NavMeshAgent::RemainingDistance() const {
    return _id >= 0 ? NavMesh::Crowd().RemainingDistance(_id) : 0.0f;
}

Vector3 NavMeshAgent::Velocity() const {
    if (_id < 0)
        return Vector3();
    const Vector2 v = NavMesh::Crowd().Velocity(_id);
    return Vector3(v.x, v.y, 0.0f);
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (_id < 0)
        return false;
    NavCrowd& crowd = NavMesh::Crowd();
    const bool placed = crowd.Warp(_id, Flat(position));
    // Read back even when the warp fails, so transform and crowd agree on the place.
    const Vector2 p = crowd.Position(_id);
    _written = Vector3(p.x, p.y, position.z);
    transform()->SetPosition(_written);
    return placed;
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    return NavMesh::CalculatePath(transform()->Position(), target, path);
}

void NavMeshAgent::BeforeStep() {
    if (_id < 0)
        return;
    const Vector3 now = transform()->Position();
    // The comparison is exact, and a change of z alone does not count as a move.
    if (now.x == _written.x && now.y == _written.y)
        return;
    // Moved from outside: stand where it was put and walk on to the same destination.
    NavCrowd& crowd = NavMesh::Crowd();
    const bool had = crowd.HasDestination(_id);
    // Read before the warp, which drops the path. An agent bound for (10, 0) and put at (3, 4)
    // warps there, then asks for (10, 0) again.
    const Vector2 destination = crowd.Destination(_id);
    crowd.Warp(_id, Flat(now));
    if (had)
        crowd.SetDestination(_id, destination);
    _written = now;
}

void NavMeshAgent::AfterStep() {
    if (_id < 0 || !NavMesh::Crowd().IsOnNavMesh(_id))
        return;
    const Vector2 p = NavMesh::Crowd().Position(_id);
    const Vector3 now = transform()->Position();
    // z comes from the transform as it is now, so changes made to it elsewhere survive.
    _written = Vector3(p.x, p.y, now.z);
    if (now.x != _written.x || now.y != _written.y)
        transform()->SetPosition(_written);
}

}  // namespace Engine
