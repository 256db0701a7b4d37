// The adrenaline card: HitSkill on the hero.
#pragma once
#include "battle/card/ItemSkillBase.h"
#include "engine/GameObject.h"

namespace Quillmoor::InGame {

class ItemSkill_Adrenaline final : public ItemSkillBase {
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
