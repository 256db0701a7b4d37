/*
 * Gives pooled fighting units their waiting rule, their drops and their way back to the pool. Die
 * notes the position, team and row before it runs the base death, then has Drops work out from
 * these plain values what is left behind, and turns each entry into a pick-up on the stage.
 */
#include "battle/unit/kinds/MinionBase.h"

#include <any>
#include <cmath>
#include <numbers>

#include "battle/field/InGameWave.h"
#include "battle/pickup/ExpCollectView.h"
#include "battle/pickup/GoldCollectView.h"
#include "battle/pool/BattlePools.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/unit/CharacterStatus.h"
#include "engine/nav/NavMesh.h"

namespace Quillmoor::Character {

namespace {

using Tamsel::Zqv::CharacterType;

// An elite's stones lie at these angles around it (degrees).
constexpr float ELITE_STONE_ANGLES[] = {0.0f, 30.0f, 60.0f, 90.0f, 120.0f, 150.0f};

}  // namespace

MinionBase::MinionBase() = default;

void MinionBase::Move(Engine::Vector3 position) {
    CharacterStatus* status = Status();
    if (IsDead() || status == nullptr || !status->IsMovable.Value())
        return;
    // An enemy not yet hit waits rather than walking into a dead end.
    if (Team() == CharacterTeam::Enemy && !IsAttacked()) {
        // Asked every frame by every waiting enemy: the corners' storage is kept.
        thread_local Engine::NavMeshPath path;
        // Only a path that was found but stops short holds the unit back; when the calculation
        // fails outright, the move goes on to the base like one with a complete path.
        if (Engine::NavMesh::CalculatePath(transform()->Position(), position, path) &&
            path.status == Engine::NavMeshPathStatus::PathPartial)
            return;
    }
    BattleCharacter::Move(position);
}

std::vector<MinionDrop> MinionBase::Drops(const Tamsel::Zqv::CharacterData& row, CharacterTeam team,
                                          int dropRewardValue, Engine::Vector2 position) {
    std::vector<MinionDrop> drops;
    if (team != CharacterTeam::Enemy)
        return drops;
    // A wave value of 5 and a row value of 3 give 15 gold; a 0 on either side gives no gold entry,
    // while the stones below do not depend on it.
    const int gold = dropRewardValue * row.RewardItemValue;
    if (gold > 0)
        drops.push_back({.isGold = true, .gold = gold, .position = position});
    switch (row.CharacterType) {
        case CharacterType::Minions:
            drops.push_back({.stone = InGame::ExpStoneType::small, .position = position});
            break;
        case CharacterType::Elite:
            // The angle moves a stone along x alone, so the six lie in a row at about +1, +0.87,
            // +0.5, 0, -0.5 and -0.87 from the unit.
            for (float degrees : ELITE_STONE_ANGLES) {
                const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
                drops.push_back({.stone = InGame::ExpStoneType::medium,
                                 .position = {position.x + std::cos(radians), position.y}});
            }
            break;
        default:
            break;
    }
    return drops;
}

void MinionBase::Die(IAttacker* attacker) {
    // The drops stand where the unit fell; its release below keeps the object.
    const Engine::Vector2 position = transform()->Position().XY();
    const CharacterTeam team = Team();
    const auto& row = Data();
    BattleCharacter::Die(attacker);
    auto& stage = InGame::InGameStageManager::Instance();
    // Without a current wave the drop value counts as 0: no gold, but stones still fall.
    const InGame::InGameWave* wave = stage.CurWave();
    for (const MinionDrop& drop :
         Drops(row, team, wave != nullptr ? wave->Data().DropRewardValue : 0, position)) {
        if (drop.isGold)
            stage.CreateCollectView<InGame::GoldCollectView>(std::any(drop.gold), drop.position);
        else
            stage.CreateCollectView<InGame::ExpCollectView>(std::any(drop.stone), drop.position);
    }
}

void MinionBase::Release() {
    BattleCharacter::Release();
    Pool::MinionPool::Release(this);
}

}  // namespace Quillmoor::Character
