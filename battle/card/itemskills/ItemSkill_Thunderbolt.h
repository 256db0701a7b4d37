// The thunderbolt card: vibration, its effect at the release point, HitSkill on every detected
// unit (last entered first); then, 0.5 s later, eight strikes 0.15 s apart (engine time) at
// two units in each direction, each hitting every enemy with HP above 0 its circle covers.
#pragma once
#include <array>

#include "battle/card/ItemSkillBase.h"
#include "engine/GameObject.h"

namespace Quillmoor::InGame {

class ItemSkill_Thunderbolt final : public ItemSkillBase {
public:
    static constexpr const char* MainVFXID = "VFX_Lightning";
    static constexpr const char* SubVFXID = "VFX_Lightning3";
    static constexpr const char* HitVFXID = "VFX_Lightning_Hit";

    Engine::Vector2 UpdateIndicatorPosition(Engine::Vector2 worldPosition) override;
    void ExecuteInternal(Engine::Vector2 screenPosition) override;

protected:
    /// Follows the camera.
    void Update() override;

private:
    friend struct CardTemplates;

    /// World units.
    float _subAttackDist = 2.0f;
    /// Seconds of engine time.
    float _subAttackStartDelay = 0.5f;
    float _subAttackEachCreateDelay = 0.15f;
    /// World units.
    float _subAttackRange = 1.0f;
    /// Up, up-right, right, down-right, down, down-left, left, up-left.
    std::array<Engine::Vector2, 8> _createSubAttackPoses{
        Engine::Vector2{0.0f, 1.0f},  Engine::Vector2{0.70710677f, 0.70710677f},
        Engine::Vector2{1.0f, 0.0f},  Engine::Vector2{0.70710677f, -0.70710677f},
        Engine::Vector2{0.0f, -1.0f}, Engine::Vector2{-0.70710677f, -0.70710677f},
        Engine::Vector2{-1.0f, 0.0f}, Engine::Vector2{-0.70710677f, 0.70710677f}};
};

}  // namespace Quillmoor::InGame
