/*
 * Forwards each static call to the world of the current loop, looked up anew every time, so
 * nothing is stored here. Without a loop, RegisterScene, LoadScene and OnSceneLoaded log an error
 * and do nothing, while IsRegistered and GetActiveScene quietly answer false and null.
 */
#include "engine/SceneManager.h"

#include "engine/Log.h"
#include "engine/Loop.h"

namespace Engine {
namespace {
Loop* RequireLoop(const char* what) {
    Loop* loop = Loop::Current();
    if (loop == nullptr)
        Log::Error(std::string("[ SceneManager ] ") + what + " needs an engine loop");
    return loop;
}
}  // namespace

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    if (Loop* loop = RequireLoop("RegisterScene")) {
        loop->GetWorld().RegisterScene(std::move(name), std::move(builder));
    }
}

bool SceneManager::IsRegistered(std::string_view name) {
    Loop* loop = Loop::Current();
    return loop != nullptr && loop->GetWorld().IsRegistered(name);
}

AsyncOperation SceneManager::LoadScene(std::string name) {
    Loop* loop = RequireLoop("LoadScene");
    if (loop == nullptr)
        return AsyncOperation();
    return loop->GetWorld().LoadScene(std::move(name), loop->Clock().frameCount);
}

Scene* SceneManager::GetActiveScene() {
    Loop* loop = Loop::Current();
    return loop != nullptr ? &loop->GetWorld().ActiveScene() : nullptr;
}

Connection SceneManager::OnSceneLoaded(std::function<void(Scene&)> handler) {
    Loop* loop = RequireLoop("OnSceneLoaded");
    // The handler is dropped, not kept for a later loop, so the caller has to subscribe again once
    // one exists.
    if (loop == nullptr)
        return Connection();
    return loop->GetWorld().SceneLoaded().Connect(std::move(handler));
}

}  // namespace Engine
