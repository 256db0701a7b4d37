// The summoning card: the aim follows the finger but stays below the dim area at the top of
// the screen; each cast summons a random character of the skill row's SkillValue there (a
// gameplay-random offset within 0.1), for the player, set up for combat, with "VFX_Summon".
#pragma once
#include "battle/card/ItemSkillBase.h"
#include "engine/ui/SpriteRenderer.h"

namespace Quillmoor::InGame {

class Create_Character final : public ItemSkillBase {
public:
    static constexpr const char* VFXID = "VFX_Summon";

    Engine::Vector2 UpdateIndicatorPosition(Engine::Vector2 worldPosition) override;
    void ExecuteInternal(Engine::Vector2 screenPosition) override;

protected:
    /// Follows the camera, so the dim stays fixed on the screen.
    void Update() override;

private:
    friend struct CardTemplates;

    Engine::Ref<Engine::SpriteRenderer> _dim;
    Engine::Vector2 _dimPos;
    Engine::Vector3 _createPos;
};

}  // namespace Quillmoor::InGame
