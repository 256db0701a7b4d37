#include "battle/pickup/CollectViewBase.h"

#include "core/system/Debug.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace Quillmoor::InGame {

Engine::Vector3 CollectViewBase::WorldPositionOf(const Engine::Transform* target,
                                                 Engine::Vector3 fallback) {
    if (target == nullptr)
        return fallback;
    Engine::Vector3 position = target->Position();
    // An overlay canvas's world is screen pixels: go through the camera that shows the field.
    const Engine::Canvas* canvas = target->GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (canvas != nullptr && canvas->EventCamera() == nullptr && camera != nullptr) {
        position = camera->ScreenToWorldPoint({position.x, position.y, 0.0f});
        position.z = 0.0f;
    }
    return position;
}

void CollectViewBase::OnDisable() {
    // Parked or destroyed mid-flight: the flight ends here and credits nothing.
    Engine::Tweens::Kill(gameObject());
}

int CollectViewBase::AmountOf(const std::any& data) const {
    if (const int* amount = std::any_cast<int>(&data))
        return *amount;
    Debug::LogError("[" + Name() + "] a pick-up's data is not an amount; it carries 0");
    return 0;
}

}  // namespace Quillmoor::InGame
