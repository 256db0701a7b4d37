// Hands the game speed to what runs on engine time: a unit's animator and its navigation agent
// run on engine time, so without this a level-up choice (speed 0) or an aimed card (0.2)
// would leave them walking and swinging at full speed. A follower applies the current speed
// at once and again at every change, until it is stopped or destroyed (its subscriptions to
// GameFlowManager::OnChangedUpdateSpeed are scoped connections).
//
//   _speed.FollowAnimator(animator, [this] { return StateSpeed(_currentState); });
//   _speed.FollowAgent(agent, [this] { return InGameStat().MoveSpeed(); });
//   ...
//   _speed.Stop();   // at the unit's release
//
// The speeds are read from the callbacks at each change, so a unit's own factors (attack
// speed, move speed) stay its own; the follower only multiplies by the game speed. A target
// that is gone (destroyed, or its unit back in the pool) is skipped. Main thread only.
#pragma once
#include <functional>
#include <vector>

#include "engine/Connection.h"
#include "engine/Ref.h"

namespace Engine {
class Animator;
class NavMeshAgent;
}  // namespace Engine

namespace Quillmoor::System {

class GameSpeedFollower {
public:
    GameSpeedFollower() = default;
    GameSpeedFollower(const GameSpeedFollower&) = delete;
    GameSpeedFollower& operator=(const GameSpeedFollower&) = delete;

    /// The game speed now: the game-flow manager's, or 1 when there is none.
    static float CurrentSpeed();

    /// Calls `apply(speed)` now and at every change of the game speed.
    void Follow(std::function<void(float speed)> apply);
    /// The animator's speed becomes baseSpeed() (1 when not given) × the game speed.
    void FollowAnimator(Engine::Animator* animator, std::function<float()> baseSpeed = {});
    /// The agent's speed becomes baseSpeed() (world units per second; when not given, the
    /// agent's speed when it starts being followed) × the game speed.
    void FollowAgent(Engine::NavMeshAgent* agent, std::function<float()> baseSpeed = {});

    /// Applies the current speed again to everything followed (after a base speed changed).
    void Refresh();
    /// Ends every subscription; what was applied stays.
    void Stop();
    bool IsFollowing() const { return !_followed.empty(); }

private:
    struct Followed {
        std::function<void(float)> apply;
        Engine::Connection connection;
    };
    std::vector<Followed> _followed;
};

}  // namespace Quillmoor::System
