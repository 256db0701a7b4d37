// The sprites of a unit as one: tint, show, hide, flash on a hit and face left or right (by the
// x scale of the group). The lobby's wandering characters use it too.
//
//   group->SetDirection(target - position);   // x > 0.01 faces right, x < -0.01 left
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Scope.h"
#include "engine/Vector2.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Color.h"
#include "engine/ui/SpriteRenderer.h"

namespace Quillmoor::Character {

struct UnitTemplates;

class SpriteRendererGroup final : public Engine::Component {
public:
    void SetColor(Engine::Color color);
    /// Every renderer on or off at once; cancels a pending delayed change, so a re-spawned
    /// unit is never hidden by its previous death.
    void SetEnable(bool isEnable);
    /// The same after (int)(delay x 1000) milliseconds of engine time (not the game speed); a
    /// change still waiting is dropped.
    void SetEnable(bool isEnable, float delay);
    /// Plays "Unit_SpriteContainer_Hit" from its start when the group has an animator.
    void PlayHitEffect();
    /// Scale (1, 1, 1) when direction.x > 0.01, (-1, 1, 1) when < -0.01; else unchanged.
    void SetDirection(Engine::Vector2 direction);

    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Renderers() const { return _renderers; }

private:
    friend struct UnitTemplates;

    Engine::Task<void> SetEnableAsync(bool isEnable, int milliseconds);
    void ApplyEnable(bool isEnable);

    std::vector<Engine::Ref<Engine::SpriteRenderer>> _renderers;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Scope _delayedEnable;
};

}  // namespace Quillmoor::Character
