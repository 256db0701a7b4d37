/*
 * Gathers the outlines of the active modifiers, builds a mesh from them and publishes it as the
 * current one. Build does this at once, while RebuildAsync files a request with NavMesh and waits
 * on the flag it gets back.
 */
#include "engine/nav/NavMeshSurface2D.h"

#include "engine/Await.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshModifier2D.h"

namespace Engine {

NavMeshSurface2D::~NavMeshSurface2D() = default;

NavMeshBuildInput NavMeshSurface2D::CollectSources() {
    NavMeshBuildInput input;
    for (const NavMeshModifier2D* m : ComponentRegistry<NavMeshModifier2D>::All()) {
        if (m->IgnoreFromBuild() || !m->IsActiveAndEnabled())
            continue;
        std::vector<Vector2> outline = m->WorldOutline();
        // Also drops modifiers without a shape, whose outline is empty.
        if (outline.size() < 3)
            continue;
        if (m->Area() == NavArea::Walkable) {
            input.walkable.push_back(std::move(outline));
        } else {
            input.obstacleOutlines.push_back(std::move(outline));
        }
    }
    return input;
}

Result<void> NavMeshSurface2D::Build() {
    auto built = NavMeshData::Build(CollectSources(), _settings);
    if (!built) {
        Log::Error("NavMeshSurface2D " + Name() + ": " + built.Error());
        return Result<void>::Fail(built.Error());
    }
    // Reached only on success, so a failed build leaves the surface's last mesh in place too.
    _data = built.Value();
    NavMesh::SetCurrent(_data);
    return Ok();
}

Task<void> NavMeshSurface2D::RebuildAsync() {
    const std::shared_ptr<const bool> done = NavMesh::RequestRebuild(this);
    // The closure holds a plain pointer: GCC 12 may destroy a co_await operand's temporaries
    // twice, which only trivially destructible captures survive. `done` outlives the wait.
    const bool* finished = done.get();
    co_await WaitUntil([finished] { return *finished; });
}

void NavMeshSurface2D::CompleteRequests(int count) {
    // Adds a count because one build can serve several requests.
    _completedRequests += count;
}

}  // namespace Engine
