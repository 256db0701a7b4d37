/*
 * Moves agents across a navigation mesh with a Detour crowd, while keeping its own slot for each
 * agent, addressed by a stable id. The slot holds the position, velocity, parameters and
 * destination, so the Detour crowd can be thrown away and rebuilt when the mesh changes or the
 * agent pool fills up. A slot index of -1 marks an agent that is live but has no place in the
 * crowd. SetDestination starts a path search through Request, and Update steps the crowd, copies
 * the results back into the slots and decides when an agent has arrived.
 */
#include "engine/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine {
namespace {

constexpr float MAX_AGENT_RADIUS = 1.0f;
constexpr float AGENT_HEIGHT = 2.0f;
// Closer than this, a new destination slides the path's end instead of searching again.
constexpr float SLIDE_DISTANCE = 1.0f;

// Detour's ground plane is x and z, so the 2D y goes to z and the height stays 0.
void ToDetour(Vector2 p, float* out) {
    out[0] = p.x;
    out[1] = 0.0f;
    out[2] = p.y;
}

dtCrowdAgentParams CrowdParams(const NavAgentParams& p, bool stopped, void* user) {
    dtCrowdAgentParams c{};
    c.radius = std::clamp(p.radius, 0.0f, MAX_AGENT_RADIUS);
    c.height = AGENT_HEIGHT;
    c.maxAcceleration = std::max(p.acceleration, 0.0f);
    c.maxSpeed = stopped ? 0.0f : std::max(p.speed, 0.0f);
    // Both ranges grow with the radius but have a floor: a radius of 0.5 gives 4 and 15, while
    // 0.05 gives 1 and 3.
    c.collisionQueryRange = std::max(c.radius * 8.0f, 1.0f);
    c.pathOptimizationRange = std::max(c.radius * 30.0f, 3.0f);
    // Avoidance steers agents round each other; no separation force, which pushes an agent
    // away from every neighbour in range: near its destination, where the approach slows
    // down, a unit standing beside the goal would hold it short of the goal for good.
    c.separationWeight = 0.0f;
    c.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE;
    c.obstacleAvoidanceType = 0;
    c.queryFilterType = 0;
    c.userData = user;
    return c;
}

}  // namespace

NavCrowd::NavCrowd(int capacity) : _capacity(std::max(capacity, 8)) {}

NavCrowd::~NavCrowd() {
    dtFreeCrowd(_crowd);
}

// Rebuilds the crowd from the slots. The old indices are cleared first because they mean nothing
// in the new crowd, and because Place skips a slot that still has one. Without a mesh the agents
// stay live but unplaced.
void NavCrowd::Recreate(int capacity) {
    for (Slot& s : _slots)
        s.index = -1;
    dtFreeCrowd(_crowd);
    _crowd = nullptr;
    _capacity = capacity;
    if (!_mesh)
        return;
    _crowd = dtAllocCrowd();
    if (!_crowd || !_crowd->init(_capacity, MAX_AGENT_RADIUS, _mesh->Mesh())) {
        dtFreeCrowd(_crowd);
        _crowd = nullptr;
        return;
    }
    // A cheap avoidance pattern: hundreds of agents must step within a frame budget.
    dtObstacleAvoidanceParams avoid = *_crowd->getObstacleAvoidanceParams(0);
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 1;
    _crowd->setObstacleAvoidanceParams(0, &avoid);
    *_crowd->getEditableFilter(0) = _mesh->Filter();
    for (int id = 0; id < static_cast<int>(_slots.size()); ++id) {
        if (!_slots[id].live)
            continue;
        // A newly added Detour agent starts at rest, so the saved velocity is put back to keep a
        // moving agent moving through the rebuild.
        const Vector2 velocity = _slots[id].velocity;
        Place(id);
        if (_slots[id].index >= 0) {
            dtCrowdAgent* ag = _crowd->getEditableAgent(_slots[id].index);
            ag->vel[0] = velocity.x;
            ag->vel[2] = velocity.y;
            if (_slots[id].hasDestination && !_slots[id].arrived)
                Request(id);
        } else {
            _slots[id].velocity = Vector2(0.0f, 0.0f);
        }
    }
}

void NavCrowd::SetMesh(std::shared_ptr<NavMeshData> mesh) {
    _mesh = std::move(mesh);
    Recreate(_capacity);
}

// Returns an id even if the position is off the mesh; IsOnNavMesh tells whether placing worked.
int NavCrowd::Add(Vector2 position, const NavAgentParams& params) {
    int id;
    if (!_free.empty()) {
        id = _free.back();
        _free.pop_back();
    } else {
        id = static_cast<int>(_slots.size());
        _slots.emplace_back();
    }
    Slot& s = _slots[id];
    s = Slot{};
    s.live = true;
    s.params = params;
    s.position = position;
    // Counted before placing, since Place compares this number with the pool size.
    ++_liveCount;
    Place(id);
    return id;
}

void NavCrowd::Place(int id) {
    Slot& s = _slots[id];
    if (!_crowd || s.index >= 0)
        return;
    float pos[3];
    ToDetour(s.position, pos);
    const dtCrowdAgentParams p = CrowdParams(s.params, s.stopped, nullptr);
    int index = _crowd->addAgent(pos, &p);
    // A refusal with no more pool entries than live agents is taken as a full pool: with 8 entries
    // and a ninth live agent, the crowd is rebuilt with 16.
    if (index < 0 && _crowd->getAgentCount() <= _liveCount) {
        Recreate(_capacity * 2);  // places this agent too
        return;
    }
    if (index < 0)
        return;
    const dtCrowdAgent* ag = _crowd->getAgent(index);
    // Detour adds an agent even when no polygon is near, but in an invalid state; such an agent is
    // taken out again and its slot stays unplaced.
    if (ag->state != DT_CROWDAGENT_STATE_WALKING) {
        _crowd->removeAgent(index);
        return;
    }
    s.index = index;
    s.position = Vector2(ag->npos[0], ag->npos[2]);
}

void NavCrowd::Unplace(int id) {
    Slot& s = _slots[id];
    if (_crowd && s.index >= 0)
        _crowd->removeAgent(s.index);
    s.index = -1;
}

void NavCrowd::Remove(int id) {
    if (!IsValid(id))
        return;
    Unplace(id);
    _slots[id].live = false;
    // Kept highest first, so Add takes the lowest free id: a world that starts without agents
    // numbers them 0, 1, 2, ... whatever order an earlier world's agents left in. Agents are
    // placed and stepped in id order, so a battle replays the same after another.
    _free.insert(std::upper_bound(_free.begin(), _free.end(), id, std::greater<>()), id);
    --_liveCount;
}

bool NavCrowd::IsValid(int id) const {
    return id >= 0 && id < static_cast<int>(_slots.size()) && _slots[id].live;
}

bool NavCrowd::IsOnNavMesh(int id) const {
    return IsValid(id) && _slots[id].index >= 0;
}

// Sends the slot's destination to Detour as the nearest point on the mesh, by the cheapest means
// that fits: sliding the current path's end, retargeting a search under way, or starting a new
// search. Callers make sure that the crowd exists and the agent is in it. With no polygon near the
// destination it returns false and leaves the earlier target in place, so SetDestination clears
// that itself.
bool NavCrowd::Request(int id) {
    Slot& s = _slots[id];
    const dtNavMeshQuery* query = _crowd->getNavMeshQuery();
    float target[3], nearest[3];
    ToDetour(s.destination, target);
    dtPolyRef ref = 0;
    query->findNearestPoly(target, _crowd->getQueryHalfExtents(), _crowd->getFilter(0), &ref,
                           nearest);
    if (ref == 0)
        return false;
    dtCrowdAgent* ag = _crowd->getEditableAgent(s.index);

    const unsigned char state = ag->targetState;
    if (state == DT_CROWDAGENT_TARGET_VALID && ag->targetRef != 0 && !ag->partial &&
        dtVdist2D(ag->targetPos, nearest) <= SLIDE_DISTANCE) {
        // The destination moved a little (a unit chasing another): slide the path's end
        // along the surface instead of searching again, when the slide gets all the way.
        if (ag->corridor.moveTargetPosition(nearest, _mesh->Query(), _crowd->getFilter(0)) &&
            dtVdist2D(ag->corridor.getTarget(), nearest) < 0.01f &&
            ag->corridor.getLastPoly() == ref) {
            dtVcopy(ag->targetPos, ag->corridor.getTarget());
            ag->targetRef = ref;
            return true;
        }
    }
    if ((state == DT_CROWDAGENT_TARGET_REQUESTING ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH) &&
        ag->targetRef == ref) {
        // Still searching towards the same polygon: the search ends at the new point.
        dtVcopy(ag->targetPos, nearest);
        return true;
    }
    return _crowd->requestMoveTarget(s.index, ref, nearest);
}

bool NavCrowd::SetDestination(int id, Vector2 target) {
    if (!IsOnNavMesh(id))
        return false;
    Slot& s = _slots[id];
    // Set before the request, which reads it. If the request fails, Destination still returns this
    // point while HasDestination turns false.
    s.destination = target;
    s.hasDestination = true;
    s.arrived = false;
    if (Request(id))
        return true;
    s.hasDestination = false;
    _crowd->resetMoveTarget(s.index);
    return false;
}

void NavCrowd::ResetPath(int id) {
    if (!IsValid(id))
        return;
    _slots[id].hasDestination = false;
    _slots[id].arrived = false;
    if (_slots[id].index >= 0)
        _crowd->resetMoveTarget(_slots[id].index);
}

bool NavCrowd::HasDestination(int id) const {
    return IsValid(id) && _slots[id].hasDestination;
}
Vector2 NavCrowd::Destination(int id) const {
    return IsValid(id) ? _slots[id].destination : Vector2(0.0f, 0.0f);
}

bool NavCrowd::PathPending(int id) const {
    if (!IsOnNavMesh(id) || !_slots[id].hasDestination)
        return false;
    const unsigned char state = _crowd->getAgent(_slots[id].index)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

NavMeshPathStatus NavCrowd::PathStatus(int id) const {
    if (!IsOnNavMesh(id) || !_slots[id].hasDestination)
        return NavMeshPathStatus::PathInvalid;
    // Arrival clears Detour's target, whose state would then read as invalid, so the outcome saved
    // in the slot answers instead.
    if (_slots[id].arrived)
        return _slots[id].arrivedPartial ? NavMeshPathStatus::PathPartial
                                         : NavMeshPathStatus::PathComplete;
    const dtCrowdAgent* ag = _crowd->getAgent(_slots[id].index);
    switch (ag->targetState) {
        case DT_CROWDAGENT_TARGET_VALID:
            return ag->partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
        case DT_CROWDAGENT_TARGET_REQUESTING:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH:
            return NavMeshPathStatus::PathPartial;
        default:
            return NavMeshPathStatus::PathInvalid;
    }
}

// Sums the legs through the corners Detour has found ahead: from (0, 0) by (3, 0) to (3, 4) is 3 +
// 4 = 7. Before a path is ready it falls back to the straight line to the destination. An agent
// that is off the mesh or has no destination also gives 0, so 0 alone does not prove arrival.
float NavCrowd::RemainingDistance(int id) const {
    if (!IsOnNavMesh(id) || !_slots[id].hasDestination || _slots[id].arrived)
        return 0.0f;
    const dtCrowdAgent* ag = _crowd->getAgent(_slots[id].index);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners == 0)
        return Vector2::Distance(_slots[id].position, _slots[id].destination);
    float total = 0.0f;
    const float* from = ag->npos;
    for (int i = 0; i < ag->ncorners; ++i) {
        total += dtVdist2D(from, &ag->cornerVerts[i * 3]);
        from = &ag->cornerVerts[i * 3];
    }
    // The corner list can stop short of the path's end; a straight leg to the target then fills in
    // the rest, so the result can be too small round bends.
    if ((ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) == 0)
        total += dtVdist2D(from, ag->targetPos);
    return total;
}

// The change reaches Detour in the next Update. Stopping only sets the top speed to 0, so the
// destination is kept and the agent goes on once released.
void NavCrowd::SetStopped(int id, bool stopped) {
    if (!IsValid(id) || _slots[id].stopped == stopped)
        return;
    _slots[id].stopped = stopped;
    _slots[id].paramsDirty = true;
}

bool NavCrowd::IsStopped(int id) const {
    return IsValid(id) && _slots[id].stopped;
}

void NavCrowd::SetParams(int id, const NavAgentParams& params) {
    if (!IsValid(id))
        return;
    _slots[id].params = params;
    _slots[id].paramsDirty = true;
}

// Unlike the other getters, this one throws std::out_of_range for an id never handed out, and a
// removed id still gives its last parameters.
const NavAgentParams& NavCrowd::Params(int id) const {
    return _slots.at(id).params;
}

bool NavCrowd::Warp(int id, Vector2 position) {
    if (!IsValid(id))
        return false;
    Unplace(id);
    Slot& s = _slots[id];
    s.position = position;
    s.velocity = Vector2(0.0f, 0.0f);
    // Cleared before placing, since Place may rebuild the whole crowd, which requests the
    // remaining destinations again.
    s.hasDestination = false;
    s.arrived = false;
    Place(id);
    return s.index >= 0;
}

Vector2 NavCrowd::Position(int id) const {
    return IsValid(id) ? _slots[id].position : Vector2(0.0f, 0.0f);
}
Vector2 NavCrowd::Velocity(int id) const {
    return IsValid(id) ? _slots[id].velocity : Vector2(0.0f, 0.0f);
}

void NavCrowd::ApplyParams(Slot& s) {
    const dtCrowdAgentParams p = CrowdParams(s.params, s.stopped, nullptr);
    _crowd->updateAgentParameters(s.index, &p);
    s.paramsDirty = false;
}

void NavCrowd::Update(float dt) {
    if (!_crowd || !(dt > 0.0f))
        return;
    for (Slot& s : _slots) {
        if (!s.live || s.index < 0)
            continue;
        if (s.paramsDirty)
            ApplyParams(s);
        // A lower top speed (or a stop) holds at once; acceleration only shapes speeding up.
        dtCrowdAgent* ag = _crowd->getEditableAgent(s.index);
        const float top = ag->params.maxSpeed;
        const float len = dtVlen(ag->vel);
        // A speed of 5 under a top of 2 is scaled by 0.4; a stopped agent, with a top of 0, loses
        // its whole velocity.
        if (len > top)
            dtVscale(ag->vel, ag->vel, len > 0.0f ? top / len : 0.0f);
    }
    _crowd->update(dt, nullptr);
    for (int id = 0; id < static_cast<int>(_slots.size()); ++id) {
        Slot& s = _slots[id];
        if (!s.live || s.index < 0)
            continue;
        const dtCrowdAgent* ag = _crowd->getAgent(s.index);
        s.position = Vector2(ag->npos[0], ag->npos[2]);
        s.velocity = Vector2(ag->vel[0], ag->vel[2]);
        // Arrival counts only when the last corner is the path's true end, as the distance is
        // otherwise an estimate. The floor of 0.01 lets an agent with a stopping distance of 0
        // arrive.
        if (s.hasDestination && !s.arrived && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
            ag->ncorners > 0 && (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) != 0 &&
            RemainingDistance(id) <= std::max(s.params.stoppingDistance, 0.01f)) {
            s.arrived = true;
            s.arrivedPartial = ag->partial;
            _crowd->resetMoveTarget(s.index);
        }
    }
}

}  // namespace Engine
