/*
 * Supplies a transition that draws nothing: each fade only suspends its caller for one frame, and
 * the factory puts the component on a fresh object, passing on null when no object was created.
 */
#include "core/scene/SceneTransitionFX_Default.h"

#include "engine/Await.h"
#include "engine/GameObject.h"

namespace Quillmoor::System {

Engine::Task<void> SceneTransitionFX_Default::FadeInAsync() {
    co_await Engine::NextFrame();
}

Engine::Task<void> SceneTransitionFX_Default::FadeOutAsync(bool withDelete) {
    (void)withDelete;
    co_await Engine::NextFrame();
}

SceneTransitionFX_Default* SceneTransitionFX_Default::CreateOnNewObject() {
    Engine::GameObject* object = Engine::GameObject::Create("SceneTransitionFX_Default");
    return object != nullptr ? object->AddComponent<SceneTransitionFX_Default>() : nullptr;
}

}  // namespace Quillmoor::System
