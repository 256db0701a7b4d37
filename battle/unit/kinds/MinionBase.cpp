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
        Engine::NavMeshPath path;
        if (Engine::NavMesh::CalculatePath(transform()->Position(), position, path) &&
            path.status == Engine::NavMeshPathStatus::PathPartial)
            return;
    }
    BattleCharacter::Move(position);
}

void MinionBase::Die(IAttacker* attacker) {
    // The drops stand where the unit fell; its release below keeps the object.
    const Engine::Vector3 position = transform()->Position();
    const CharacterTeam team = Team();
    const auto& row = Data();
    BattleCharacter::Die(attacker);
    if (team != CharacterTeam::Enemy)
        return;
    auto& stage = InGame::InGameStageManager::Instance();
    const InGame::InGameWave* wave = stage.CurWave();
    const int gold = (wave != nullptr ? wave->Data().DropRewardValue : 0) * row.RewardItemValue;
    if (gold > 0)
        stage.CreateCollectView<InGame::GoldCollectView>(std::any(gold), position.XY());
    switch (row.CharacterType) {
        case CharacterType::Minions:
            stage.CreateCollectView<InGame::ExpCollectView>(std::any(InGame::ExpStoneType::small),
                                                            position.XY());
            break;
        case CharacterType::Elite:
            for (float degrees : ELITE_STONE_ANGLES) {
                const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
                stage.CreateCollectView<InGame::ExpCollectView>(
                    std::any(InGame::ExpStoneType::medium),
                    Engine::Vector2{position.x + std::cos(radians), position.y});
            }
            break;
        default:
            break;
    }
}

void MinionBase::Release() {
    BattleCharacter::Release();
    Pool::MinionPool::Release(this);
}

}  // namespace Quillmoor::Character
