// The paralysis card: HitSkill then its effect on each detected hittable unit, in list order;
// no vibration.
#pragma once
#include "battle/card/ItemSkillBase.h"
#include "engine/GameObject.h"

namespace Quillmoor::InGame {

class ItemSkill_Paralysis final : public ItemSkillBase {
public:
    /// An effect key of its own: "ItemSkill_Paralysis" is the card's template, which the
    /// effects manager would instantiate as an effect.
    static constexpr const char* VFXID = "VFX_Paralysis";

    Engine::Vector2 UpdateIndicatorPosition(Engine::Vector2 worldPosition) override;
    void ExecuteInternal(Engine::Vector2 screenPosition) override;

protected:
    /// Follows the camera.
    void Update() override;

private:
    friend struct CardTemplates;
};

}  // namespace Quillmoor::InGame
