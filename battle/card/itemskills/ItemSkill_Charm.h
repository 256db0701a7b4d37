// The charm card: up to SkillValue[0] detected enemy minions (distinct gameplay draws) that
// take skill buffs change sides, become active and get HitSkill.
#pragma once
#include "battle/card/ItemSkillBase.h"
#include "engine/GameObject.h"

namespace Quillmoor::InGame {

class ItemSkill_Charm final : public ItemSkillBase {
public:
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
