// The cross-bomb card: vibration, its effect at the release point, HitSkill on each detected
// hittable unit, last entered first.
#pragma once
#include "battle/card/ItemSkillBase.h"
#include "engine/GameObject.h"

namespace Quillmoor::InGame {

class ItemSkill_CrossBomb final : public ItemSkillBase {
public:
    static constexpr const char* VFXID = "VFX_CrossBoom";

    Engine::Vector2 UpdateIndicatorPosition(Engine::Vector2 worldPosition) override;
    void ExecuteInternal(Engine::Vector2 screenPosition) override;

protected:
    /// Follows the camera.
    void Update() override;

private:
    friend struct CardTemplates;
};

}  // namespace Quillmoor::InGame
