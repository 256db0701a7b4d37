#include "battle/field/InGameWave.h"

#include "battle/field/InGameField.h"

namespace Quillmoor::InGame {

InGameField* InGameWave::EnemyField() const {
    return _enemyField.Get();
}

void InGameWave::Initialize(const Tamsel::Zqv::WaveData&) {}

void InGameWave::SetupCharacters() {}

std::vector<int> InGameWave::GetWaveEnemyUnitData(int) {
    return {};
}

void InGameWave::ModifiedEnemyStatAsWave() {}

void InGameWave::SetActive(bool) {}

void InGameWave::Clear() {}

}  // namespace Quillmoor::InGame
