// A wanderer of the combat page: one owned character (or the hero) strolling about a small box
// behind the page. It steps at once when made, then every 2 to 6 seconds of engine time, at
// 0.5 world units per second of tween time, and plays its attack and its voice when touched
// (a second touch during the attack is ignored). Its draws come from the cosmetic random
// stream: wandering never shifts a gameplay draw.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteAtlas.h"
#include "engine/Task.h"
#include "engine/Vector2.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/SpriteRenderer.h"

// The battle's sprite group (battle/unit/SpriteRendererGroup.h) turns the sprites to face a
// direction.
namespace Quillmoor::Character {
class SpriteRendererGroup;
}

namespace Quillmoor::Lobby {

class LobbyCharacterBase final : public Engine::Component {
public:
    static constexpr const char* TEMPLATE_KEY = "LobbyCharacterBase";
    /// Seconds of engine time between the starts of two steps.
    static constexpr float DELAY_MIN = 2.0f;
    static constexpr float DELAY_MAX = 6.0f;
    /// World units per second.
    static constexpr float MOVEMENT_SPEED = 0.5f;
    /// The wander box, local to the page's wanderer parent, in world units; edges belong to it.
    static constexpr float MIN_X = -2.5f;
    static constexpr float MAX_X = 2.5f;
    static constexpr float MIN_Y = -1.0f;
    static constexpr float MAX_Y = 2.5f;
    /// Offsets drawn for one step before it gives up and stays (a corner always finds one).
    static constexpr int MAX_STEP_TRIES = 64;
    static constexpr const char* MOVE_STATE = "Move";
    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr const char* ATTACK_STATE = "Attack";

    /// The template's parts: the sprite group that faces the walk, the animator with "Move",
    /// "Idle" and "Attack", and the body that shows the character's idle sprite.
    void Setup(Character::SpriteRendererGroup* spriteGroup, Engine::Animator* animator,
               Engine::SpriteRenderer* body);

    /// Shows character `charId` (its sprite library), becomes touchable, steps at once and
    /// starts RandomMove.
    void Initialize(std::int32_t charId);
    /// One step: a target within one unit on each axis inside the box, walked to linearly in
    /// |target - position| / MOVEMENT_SPEED seconds ("Move", then "Idle"). A step still
    /// walking is replaced from where the wanderer stands.
    void RandomMoveInternal();
    /// Waits DELAY_MIN..DELAY_MAX seconds of engine time, steps, and goes on.
    Engine::Task<void> RandomMove();
    /// The character's voice and PlayAttack, unless an attack runs.
    void Touch();
    /// "Attack" for the state's length, then "Idle" and RandomMove again.
    Engine::Task<void> PlayAttack();

    /// True outside the wander box.
    static bool IsOutOfMap(Engine::Vector2 localPosition);

    std::int32_t CharId() const { return _charId; }
    bool IsCanTouch() const { return _isCanTouch; }

    /// The tween of the step under way (inactive when none).
    const Engine::Tween& MoveTween() const { return _moveTween; }

protected:
    /// Stops the routines and the walk.
    void OnDestroy() override;

private:
    Engine::Ref<Character::SpriteRendererGroup> _spriteGroup;
    Engine::Ref<Engine::SpriteRenderer> _body;
    std::shared_ptr<const Engine::SpriteAtlas> _spriteLibrary;
    Engine::Ref<Engine::Animator> _animator;
    std::int32_t _charId = 0;
    bool _isCanTouch = false;
    Engine::Tween _moveTween;
};

}  // namespace Quillmoor::Lobby
