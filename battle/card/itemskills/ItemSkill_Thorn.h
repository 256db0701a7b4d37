// The thorn card: as the cross bomb, with its own effect.
#pragma once
#include "battle/card/ItemSkillBase.h"
#include "engine/GameObject.h"

namespace Quillmoor::InGame {

class ItemSkill_Thorn final : public ItemSkillBase {
public:
    static constexpr const char* VFXID = "VFX_Thorn";

    Engine::Vector2 UpdateIndicatorPosition(Engine::Vector2 worldPosition) override;
    void ExecuteInternal(Engine::Vector2 screenPosition) override;

protected:
    /// Follows the camera.
    void Update() override;

private:
    friend struct CardTemplates;
};

}  // namespace Quillmoor::InGame
