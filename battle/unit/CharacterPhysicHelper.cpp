/*
 * Knocks a unit back by steering its navigation agent to an offset point while a tween brakes it.
 * The status flags are switched off first, and the tween's completion queues Idle and rebuilds
 * them from the buffs.
 */
#include "battle/unit/CharacterPhysicHelper.h"

#include "battle/buff/BuffContainer.h"
#include "battle/unit/CharacterBase.h"
#include "battle/unit/CharacterStatus.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tweens.h"

namespace Quillmoor::Character {

void CharacterPhysicHelper::AddForce(CharacterBase* character, Engine::Vector3 force,
                                     float initSpeed, float duration) {
    if (character == nullptr)
        return;
    Engine::NavMeshAgent* agent = character->gameObject()->GetComponent<Engine::NavMeshAgent>();
    if (agent == nullptr)
        return;
    if (CharacterStatus* status = character->Status())
        status->SetAnything(false);

    agent->SetSpeed(initSpeed);
    agent->SetEnabled(true);
    agent->SetIsStopped(false);
    // The force is an offset from where the agent stands: at (2, 0, 1), a force of (3, 0, 0) sends
    // it to (5, 0, 1).
    agent->SetDestination(agent->transform()->Position() + force);

    // Ordinary handles: once the unit is back in its pool the push is over, unfinished.
    Engine::Ref<Engine::NavMeshAgent> pushed = agent;
    Engine::Ref<CharacterBase> unit = character;
    // The tween starts from the agent's own speed, so initSpeed must be set before this. OutCubic
    // brakes hard early: from 8, half the duration leaves 8 - 8 * 0.875 = 1.
    Engine::Tweens::MakeValue<float>(
        [pushed]() -> float {
            Engine::NavMeshAgent* a = pushed.Get();
            return a != nullptr ? a->Speed() : 0.0f;
        },
        [pushed](const float& speed) {
            if (Engine::NavMeshAgent* a = pushed.Get())
                a->SetSpeed(speed);
        },
        0.0f, duration, [](const float& a, const float& b, float k) { return a + (b - a) * k; },
        [](const float& a, const float& b) { return a + b; }, agent,
        [pushed] { return pushed.IsAlive(); })
        .SetEase(Engine::Ease::OutCubic)
        .OnComplete([unit] {
            CharacterBase* pushedUnit = unit.Get();
            if (pushedUnit == nullptr)
                return;
            // With overWrite, an Idle action already queued is reused, so repeated pushes do not
            // pile up. It does not take action by itself, so it waits until the current clip has
            // played through.
            pushedUnit->PushAction(CharacterState::Idle, {}, true, false, true);
            // The flags come from the buffs again: a stunned unit stays put.
            CharacterStatus* status = pushedUnit->Status();
            Quillmoor::Skill::BuffContainer* buffs = pushedUnit->Buff();
            if (status != nullptr && buffs != nullptr)
                status->ReflectBuffs(buffs->buffs());
        });
}

}  // namespace Quillmoor::Character
