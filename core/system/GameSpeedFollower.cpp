/*
 * Wraps each target into one kind of callback, which takes the game speed and writes the scaled
 * result. Follow runs that callback at once, connects it to the speed signal and keeps it, so
 * Refresh can run it again between signals.
 */
#include "core/system/GameSpeedFollower.h"

#include <utility>

#include "core/system/GameFlowManager.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"

namespace Quillmoor::System {

float GameSpeedFollower::CurrentSpeed() {
    // Checked first because Instance() makes the manager on first use; asking for the speed must
    // not create one.
    if (!GameFlowManager::IsAlive())
        return 1.0f;
    GameFlowManager* flow = GameFlowManager::Instance();
    return flow != nullptr ? flow->UpdateSpeed() : 1.0f;
}

void GameSpeedFollower::Follow(std::function<void(float speed)> apply) {
    if (!apply)
        return;
    apply(CurrentSpeed());
    Followed followed{apply, GameFlowManager::OnChangedUpdateSpeed.Connect(apply)};
    _followed.push_back(std::move(followed));
}

void GameSpeedFollower::FollowAnimator(Engine::Animator* animator,
                                       std::function<float()> baseSpeed) {
    Engine::Ref<Engine::Animator> target = animator;
    Follow([target, baseSpeed = std::move(baseSpeed)](float speed) {
        if (Engine::Animator* a = target.Get())
            a->SetSpeed((baseSpeed ? baseSpeed() : 1.0f) * speed);
    });
}

void GameSpeedFollower::FollowAgent(Engine::NavMeshAgent* agent, std::function<float()> baseSpeed) {
    Engine::Ref<Engine::NavMeshAgent> target = agent;
    // Read before Follow applies anything, so the base is the unscaled speed: 5 at game speed 0.2
    // becomes 1, and returns to 5 at game speed 1.
    const float initial = agent != nullptr ? agent->Speed() : 0.0f;
    Follow([target, initial, baseSpeed = std::move(baseSpeed)](float speed) {
        if (Engine::NavMeshAgent* a = target.Get())
            a->SetSpeed((baseSpeed ? baseSpeed() : initial) * speed);
    });
}

void GameSpeedFollower::Refresh() {
    const float speed = CurrentSpeed();
    for (Followed& followed : _followed)
        followed.apply(speed);
}

void GameSpeedFollower::Stop() {
    _followed.clear();
}

}  // namespace Quillmoor::System
