// The meteor card: a series of twelve meteors (one every 0.25 s up to duration / count, engine
// time), each at a random active enemy or, with none, around the camera centre, plus a random
// offset within 1 (gameplay draws).
#pragma once
#include "battle/card/ItemSkillBase.h"
#include "engine/GameObject.h"

namespace Quillmoor::InGame {

class ItemSkill_Meteor final : public ItemSkillBase {
public:
    /// The meteor template.
    static constexpr const char* PrefabKey = "VFX_Meehteor";

    Engine::Vector2 UpdateIndicatorPosition(Engine::Vector2 worldPosition) override;
    void ExecuteInternal(Engine::Vector2 screenPosition) override;

protected:
    /// Follows the camera.
    void Update() override;

private:
    friend struct CardTemplates;

    Engine::Ref<Engine::GameObject> _upIndicator;
    Engine::Ref<Engine::GameObject> _downIndicator;
    int _attackCount = 12;
    /// Seconds of engine time.
    float _duration = 3.0f;
};

}  // namespace Quillmoor::InGame
