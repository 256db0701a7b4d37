/*
 * Keeps one process-wide state behind the static functions: the crowd, which also holds the
 * current mesh, a table from crowd id to agent, and the queue of rebuild requests. A navigation
 * step finishes due rebuilds, lets agents hand in transforms moved from outside, updates the
 * crowd, then lets agents write their new positions back. Path queries skip the crowd's agents and
 * go straight to its mesh. The agent table does not own its pointers, so an agent must unregister
 * before it is destroyed.
 */
#include "engine/nav/NavMesh.h"

#include "engine/Connection.h"
#include "engine/Loop.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface2D.h"
#include "engine/physics/DebugDraw.h"

#include <algorithm>

namespace Engine {
namespace {

struct Request {
    // May give null by the time the request falls due; the request is then marked done without a
    // build.
    Ref<NavMeshSurface2D> surface;
    std::shared_ptr<bool> done;
    bool ready = false;  // made before the last navigation phase
};

struct State {
    NavCrowd crowd;
    // Ids without an agent hold null, and a freed id can later belong to another agent.
    std::vector<NavMeshAgent*> agents;  // by crowd id
    std::vector<Request> requests;
    Connection phase;
    bool attachedBefore = false;
};

State& TheState() {
    static State* state = new State();  // lives for the process: agents may leave during exit
    return *state;
}

Vector2 Flat(Vector3 v) {
    return Vector2(v.x, v.y);
}

}  // namespace

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) {
    const std::shared_ptr<NavMeshData>& mesh = TheState().crowd.Mesh();
    if (!mesh) {
        path.status = NavMeshPathStatus::PathInvalid;
        path.corners.clear();
        return false;
    }
    mesh->CalculatePath(Flat(from), Flat(to), path);
    return path.status != NavMeshPathStatus::PathInvalid;
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance) {
    const std::shared_ptr<NavMeshData>& mesh = TheState().crowd.Mesh();
    if (!mesh)
        return std::nullopt;
    const std::optional<Vector2> p = mesh->SamplePosition(Flat(position), maxDistance);
    if (!p)
        return std::nullopt;
    return Vector3(p->x, p->y, position.z);
}

std::shared_ptr<NavMeshData> NavMesh::Current() {
    return TheState().crowd.Mesh();
}

void NavMesh::SetCurrent(std::shared_ptr<NavMeshData> mesh) {
    // Must come first: attaching to a new loop can clear the mesh, which would drop the one set
    // below.
    EnsureAttached();
    TheState().crowd.SetMesh(std::move(mesh));
}

NavCrowd& NavMesh::Crowd() {
    return TheState().crowd;
}

void NavMesh::EnsureAttached() {
    State& state = TheState();
    if (state.phase.Connected())
        return;
    Loop* loop = Loop::Current();
    if (loop == nullptr)
        return;
    // A new loop is a new world: the last one's mesh and requests went with it.
    if (state.attachedBefore) {
        state.requests.clear();
        // With agents still in the crowd the mesh stays, so they keep their ground.
        if (state.crowd.Count() == 0)
            state.crowd.SetMesh(nullptr);
    }
    state.attachedBefore = true;
    state.phase = loop->AddSystem(
        Phase::Navigation, [] { NavMesh::Step(Time::DeltaTime()); }, 0, "navigation");
}

void NavMesh::FinishRequests() {
    State& state = TheState();
    std::vector<Request> due;
    std::vector<Request> later;
    for (Request& r : state.requests)
        (r.ready ? due : later).push_back(std::move(r));
    // A request thus waits one full phase: made after step 5, it is marked ready in step 6 and
    // built in step 7.
    for (Request& r : later)
        r.ready = true;
    // Stored before the builds run, so a request made during one is queued behind these and not
    // overwritten.
    state.requests = std::move(later);
    // One build per surface for every request due; each request completes on its own.
    std::vector<NavMeshSurface2D*> built;
    for (Request& r : due) {
        NavMeshSurface2D* surface = r.surface.Get();
        if (surface != nullptr && std::find(built.begin(), built.end(), surface) == built.end()) {
            built.push_back(surface);
            (void)surface->Build();  // a failed build is logged and keeps the old mesh
        }
        // Runs per request, not per build: for requests A, B, A surface A is built once and gets
        // two calls.
        if (surface != nullptr)
            surface->CompleteRequests(1);
        *r.done = true;
    }
}

void NavMesh::Step(float deltaTime) {
    State& state = TheState();
    // Rebuilds come first so that agents already walk the new mesh in this step.
    FinishRequests();
    // Agents are stepped in crowd order; one removed by a callback meanwhile is skipped.
    for (size_t id = 0; id < state.agents.size(); ++id) {
        // The size and the entry are read afresh on each turn, so the table may grow or lose
        // agents inside the call.
        if (NavMeshAgent* a = state.agents[id])
            a->BeforeStep();
    }
    state.crowd.Update(deltaTime);
    for (size_t id = 0; id < state.agents.size(); ++id) {
        if (NavMeshAgent* a = state.agents[id])
            a->AfterStep();
    }
}

void NavMesh::Draw() {
    State& state = TheState();
    if (!DebugDraw::Enabled() || !state.crowd.Mesh())
        return;
    state.crowd.Mesh()->Draw();
    for (NavMeshAgent* a : state.agents) {
        if (a == nullptr || !a->HasPath())
            continue;
        NavMeshPath path;
        // Searches anew from the agent's transform, so the line drawn can differ from the route
        // the crowd follows.
        a->CalculatePath(a->Destination(), path);
        NavMeshData::DrawPath(path);
    }
}

void NavMesh::RegisterAgent(int id, NavMeshAgent* agent) {
    State& state = TheState();
    // Id 5 in a table of 3 grows it to 6 entries, with 3 and 4 null.
    if (id >= static_cast<int>(state.agents.size()))
        state.agents.resize(id + 1, nullptr);
    state.agents[id] = agent;
}

void NavMesh::UnregisterAgent(int id) {
    State& state = TheState();
    if (id >= 0 && id < static_cast<int>(state.agents.size()))
        state.agents[id] = nullptr;
}

std::shared_ptr<const bool> NavMesh::RequestRebuild(NavMeshSurface2D* surface) {
    EnsureAttached();
    State& state = TheState();
    auto done = std::make_shared<bool>(false);
    state.requests.push_back({Ref<NavMeshSurface2D>(surface), done, false});
    return done;
}

}  // namespace Engine
