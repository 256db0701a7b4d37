// Scenes by name: the composition root registers a builder per scene, and the game loads one
// at a time (single mode). A load builds the next scene inactive on the following frame; when
// activation is allowed it swaps: every object not kept across scenes is destroyed (children
// first), the new roots activate, SceneLoaded is raised and the operation completes.
//
//   Engine::SceneManager::RegisterScene("LobbyScene", [](Engine::Scene&) { BuildLobby(); });
//   co_await Engine::SceneManager::LoadScene("LobbyScene");
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/AsyncOperation.h"
#include "engine/Connection.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace Engine {

class SceneManager {
public:
    /// Adds or replaces the builder for `name`.
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);
    /// Starts loading `name` after any load already queued. An unknown name logs an error and
    /// returns an operation that is done and Failed().
    static AsyncOperation LoadScene(std::string name);
    /// The active scene; null without a loop.
    static Scene* GetActiveScene();
    /// Calls `handler` after each scene becomes active.
    static Connection OnSceneLoaded(std::function<void(Scene&)> handler);
};

}  // namespace Engine
