#include "battle/ui/HPBarView.h"

namespace Quillmoor::InGame {

Engine::Vector3 HPBarView::DamageCreatePoint() const {
    Engine::Transform* point = _damageCreatePoint.Get();
    return point != nullptr ? point->Position() : Engine::Vector3{};
}

void HPBarView::Initialize(Engine::Color) {}

void HPBarView::Show() {}

void HPBarView::Hide() {}

void HPBarView::Refresh(float, float) {}

}  // namespace Quillmoor::InGame
