// A pooled fighting unit: minions, elites, bosses and summons. An enemy that was not hit since
// its combat set-up and cannot reach its target waits where it is; after its first hit it
// walks as far as the partial path allows. An enemy's death drops gold and experience stones.
#pragma once
#include "battle/unit/BattleCharacter.h"

namespace Quillmoor::Character {

class MinionBase : public BattleCharacter {
public:
    MinionBase();

    /// Waits on a partial path while an unhit enemy; else the overwriting Move.
    void Move(Engine::Vector3 position) override;
    /// The fighting unit's death, then for an enemy: gold (wave DropRewardValue x row
    /// RewardItemValue, when above 0) and stones by kind (a minion one small, an elite six
    /// medium at (x + cos t, y) for t = 0, 30, ..., 150 degrees).
    void Die(IAttacker* attacker) override;
    /// The fighting unit's release, then back to the minion pool.
    void Release() override;
};

}  // namespace Quillmoor::Character
