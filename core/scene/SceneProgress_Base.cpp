/*
 * Gives progress views a fallback that ignores the load data, so a derived view must read it
 * itself.
 */
#include "core/scene/SceneProgress_Base.h"

#include "engine/Await.h"
#include "engine/GameObject.h"

namespace Quillmoor::System {

void SceneProgress_Base::Initialize(const std::any& data) {
    (void)data;
    gameObject()->SetActive(true);
}

Engine::Task<void> SceneProgress_Base::OnProgressAsync() {
    co_await Engine::NextFrame();
}

}  // namespace Quillmoor::System
