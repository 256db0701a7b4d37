// The sprite HP bar above a unit, and the anchor of its damage numbers. It shows whole HP:
// both values are truncated, a full bar hides itself, and a maximum below 1 shows an empty bar.
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "engine/ui/Color.h"
#include "engine/ui/SpriteRenderer.h"

namespace Quillmoor::InGame {

struct HudTemplates;

class HPBarView final : public Engine::Component {
public:
    /// World position where damage numbers appear.
    Engine::Vector3 DamageCreatePoint() const;
    /// Fill colour, then Hide.
    void Initialize(Engine::Color fillColor);
    void Show();
    void Hide();
    /// Shown unless the truncated values are equal (then hidden); the fill's local x scale
    /// becomes cur / max (0 for a maximum below 1). A renderer has no size of its own: the
    /// template gives the fill a full-width sprite 0.2 high with its pivot at the left edge,
    /// so the bar shrinks towards it.
    void Refresh(float maxValue, float curValue);

private:
    friend struct HudTemplates;

    Engine::Ref<Engine::SpriteRenderer> _fill;
    Engine::Ref<Engine::Transform> _damageCreatePoint;
};

}  // namespace Quillmoor::InGame
