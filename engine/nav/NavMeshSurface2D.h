// A navigation surface: builds a mesh from every enabled NavMeshModifier2D of the world
// (walkable areas minus not-walkable ones) and makes it the mesh agents walk.
//
//   auto* surface = GameObject::Create("NavMesh")->AddComponent<NavMeshSurface2D>();
//   surface->Build();                       // now
//   co_await surface->RebuildAsync();       // on a later frame
//
// Each RebuildAsync call completes on its own, on a later frame than the call; requests made
// before the same navigation phase share one build. A build that fails logs its error and
// keeps the mesh agents walk; the request still completes.
#pragma once
#include "engine/Component.h"
#include "engine/Result.h"
#include "engine/Task.h"
#include "engine/nav/NavMeshData.h"

#include <memory>

namespace Engine {

class NavMeshSurface2D : public Component {
public:
    NavMeshSurface2D() = default;
    explicit NavMeshSurface2D(NavMeshBuildSettings settings) : _settings(settings) {}
    ~NavMeshSurface2D() override;

    const NavMeshBuildSettings& Settings() const { return _settings; }
    void SetSettings(const NavMeshBuildSettings& settings) { _settings = settings; }

    /// Builds at once from the modifiers as they stand.
    Result<void> Build();
    /// Builds on a later frame; the task completes once the new mesh is in place.
    Task<void> RebuildAsync();
    /// The mesh this surface built last, or null.
    const std::shared_ptr<NavMeshData>& Data() const { return _data; }
    /// Builds finished so far (each completed request counts once).
    int CompletedRequests() const { return _completedRequests; }

    /// What the modifiers give a build now.
    static NavMeshBuildInput CollectSources();

private:
    friend class NavMesh;
    void CompleteRequests(int count);

    NavMeshBuildSettings _settings;
    std::shared_ptr<NavMeshData> _data;
    int _completedRequests = 0;
};

}  // namespace Engine
