// A pooled fighting unit: minions, elites, bosses and summons. An enemy that was not hit since
// its combat set-up and cannot reach its target waits where it is; after its first hit it
// walks as far as the partial path allows. An enemy's death drops gold and experience stones.
#pragma once
#include <vector>

#include "battle/unit/BattleCharacter.h"
#include "core/data/GameEnums.h"
#include "core/data/rows/CharacterData.h"
#include "engine/Vector2.h"

namespace Quillmoor::Character {

/// One pick-up a fallen unit leaves: gold of `gold`, or an experience stone of `stone`.
struct MinionDrop {
    bool isGold = false;
    int gold = 0;
    InGame::ExpStoneType stone = InGame::ExpStoneType::small;
    Engine::Vector2 position;
};

class MinionBase : public BattleCharacter {
public:
    MinionBase();

    /// What a unit of `row` and `team` falling at `position` leaves on a wave paying
    /// `dropRewardValue`: for an enemy the gold (when above 0) first, then its stones; for a
    /// player unit nothing.
    static std::vector<MinionDrop> Drops(const Tamsel::Zqv::CharacterData& row, CharacterTeam team,
                                         int dropRewardValue, Engine::Vector2 position);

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
