// The earthquake card (bars of its own): HitSkill then its effect on each detected unit with
// HP above 0, in list order.
#pragma once
#include "battle/card/ItemSkillBase.h"
#include "engine/GameObject.h"

namespace Quillmoor::InGame {

class ItemSkill_EarthQuake final : public ItemSkillBase {
public:
    static constexpr const char* VFXID = "VFX_BossSkill";

    Engine::Vector2 UpdateIndicatorPosition(Engine::Vector2 worldPosition) override;
    void ExecuteInternal(Engine::Vector2 screenPosition) override;

protected:
    /// Follows the camera.
    void Update() override;

private:
    friend struct CardTemplates;

    Engine::Ref<Engine::GameObject> _upIndicator;
    Engine::Ref<Engine::GameObject> _downIndicator;
};

}  // namespace Quillmoor::InGame
