#include "battle/ui/HPBarView.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace Quillmoor::InGame {

Engine::Vector3 HPBarView::DamageCreatePoint() const {
    Engine::Transform* point = _damageCreatePoint.Get();
    return point != nullptr ? point->Position() : Engine::Vector3{};
}

void HPBarView::Initialize(Engine::Color fillColor) {
    if (Engine::SpriteRenderer* fill = _fill.Get())
        fill->SetColor(fillColor);
    Hide();
}

void HPBarView::Show() {
    gameObject()->SetActive(true);
}

void HPBarView::Hide() {
    gameObject()->SetActive(false);
}

void HPBarView::Refresh(float maxValue, float curValue) {
    if (!gameObject()->ActiveSelf())
        Show();
    // Whole HP only: 99.6 of 100 is 99 of 100 and keeps the bar.
    const int max = static_cast<int>(maxValue);
    const int cur = static_cast<int>(curValue);
    if (max == cur)
        Hide();
    // A maximum below 1 has nothing to divide by: the bar reads empty. An overkill's
    // negative HP is an empty bar too, not a mirrored one.
    const float ratio =
        max != 0 ? std::clamp(static_cast<float>(cur) / static_cast<float>(max), 0.0f, 1.0f) : 0.0f;
    if (Engine::SpriteRenderer* fill = _fill.Get()) {
        Engine::Transform* tr = fill->transform();
        Engine::Vector3 scale = tr->LocalScale();
        scale.x = ratio;
        tr->SetLocalScale(scale);
    }
}

}  // namespace Quillmoor::InGame
