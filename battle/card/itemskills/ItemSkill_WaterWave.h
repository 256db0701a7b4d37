// The water-wave card (a column at the finger's x): a rising WaterWave from the bottom of the
// view at the release point's x, with the card's target type, speed 15 and HitSkill as its hit.
#pragma once
#include "battle/card/ItemSkillBase.h"
#include "engine/GameObject.h"

namespace Quillmoor::InGame {

class ItemSkill_WaterWave final : public ItemSkillBase {
public:
    /// The wave template.
    static constexpr const char* PrefabKey = "VFX_WaterWave";

    Engine::Vector2 UpdateIndicatorPosition(Engine::Vector2 worldPosition) override;
    void ExecuteInternal(Engine::Vector2 screenPosition) override;

protected:
    /// Follows the camera.
    void Update() override;

private:
    friend struct CardTemplates;

    /// World units per second of game time.
    float _moveSpeed = 15.0f;
};

}  // namespace Quillmoor::InGame
