// The blizzard card: its effect at the camera + (0, 3.5), then four ticks (the first at once,
// then every 750 ms of engine time) of HitSkill on each unit the detector held when it was
// played, even after they walk out.
#pragma once
#include "battle/card/ItemSkillBase.h"
#include "engine/GameObject.h"

namespace Quillmoor::InGame {

class ItemSkill_Blizzard final : public ItemSkillBase {
public:
    static constexpr const char* mainVFXID = "VFX_Blizzard";

    Engine::Vector2 UpdateIndicatorPosition(Engine::Vector2 worldPosition) override;
    void ExecuteInternal(Engine::Vector2 screenPosition) override;

protected:
    /// Follows the camera.
    void Update() override;

private:
    friend struct CardTemplates;

    Engine::Ref<Engine::GameObject> _upIndicator;
    Engine::Ref<Engine::GameObject> _downIndicator;
    /// World offset from the camera centre.
    Engine::Vector2 _createMainVFXPos{0.0f, 3.5f};
    /// Seconds of engine time over all ticks.
    float _subAttackDuration = 3.0f;
    int _subAttackCount = 4;
};

}  // namespace Quillmoor::InGame
