// The water-cannon card (a band at the finger's height): vibration and its effect, then after
// 0.75 s of engine time HitSkill on each enemy with HP above 0 in a box of the skill row's hit
// area at the band's position as it was at the cast.
#pragma once
#include "battle/card/ItemSkillBase.h"
#include "engine/GameObject.h"
#include "engine/ui/SpriteRenderer.h"

namespace Quillmoor::InGame {

class ItemSkill_WaterCannon final : public ItemSkillBase {
public:
    static constexpr const char* VFXID = "VFX_WaterCannon";

    Engine::Vector2 UpdateIndicatorPosition(Engine::Vector2 worldPosition) override;
    void ExecuteInternal(Engine::Vector2 screenPosition) override;

protected:
    /// Follows the camera.
    void Update() override;

private:
    friend struct CardTemplates;

    Engine::Ref<Engine::SpriteRenderer> _indicatorSpriteRenderer;
    /// Seconds of engine time.
    float _attackDelay = 0.75f;
};

}  // namespace Quillmoor::InGame
