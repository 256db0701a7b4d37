// The paralysis card: HitSkill then its effect on each detected hittable unit, in list order;
// no vibration.
#pragma once
#include "battle/card/ItemSkillBase.h"
#include "engine/GameObject.h"

namespace Quillmoor::InGame {

class ItemSkill_Paralysis final : public ItemSkillBase {
public:
    static constexpr const char* VFXID = "ItemSkill_Paralysis";

    Engine::Vector2 UpdateIndicatorPosition(Engine::Vector2 worldPosition) override;
    void ExecuteInternal(Engine::Vector2 screenPosition) override;

protected:
    /// Follows the camera.
    void Update() override;

private:
    friend struct CardTemplates;
};

}  // namespace Quillmoor::InGame
