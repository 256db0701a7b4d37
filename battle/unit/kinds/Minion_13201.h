// The golem: a minion whose body turns from white at full HP to red at 0.
#pragma once
#include "battle/unit/kinds/MinionBase.h"
#include "engine/Ref.h"
#include "engine/ui/SpriteRenderer.h"

namespace Quillmoor::Character {

class Minion_13201 final : public MinionBase {
public:
    void Hit(IAttacker* attacker, float damage) override;
    /// x = (1 - HPCur / HPMax) ^ 0.45454544; colour (1, 1 - x, 1 - x, 1).
    void ChangeBodyColor();

private:
    friend struct UnitTemplates;

    Engine::Ref<Engine::SpriteRenderer> _bodySR;
};

}  // namespace Quillmoor::Character
