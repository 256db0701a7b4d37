#include "battle/unit/CharacterInGameStat.h"

namespace Quillmoor::Character {

CharacterInGameStat::CharacterInGameStat(const Tamsel::Zqv::CharacterData& data)
    : _basicAtk(data.Atk),
      _basicHpMax(data.HPMax),
      _basicAtkSpeed(data.AtkSpeed),
      _basicBaseAttackRange(data.BaseAttackRange),
      _basicMoveSpeed(data.MoveSpeed),
      _basicCriRate(data.CriRate),
      _basicCriDamage(data.CriDamage) {}

void CharacterInGameStat::SetAtkPercent(float) {}

void CharacterInGameStat::SetHPMaxPercent(float) {}

void CharacterInGameStat::SetAtkSpeedPercent(float) {}

void CharacterInGameStat::SetBaseAttackRangePercent(float) {}

void CharacterInGameStat::SetMoveSpeedPercent(float) {}

void CharacterInGameStat::SetCriRatePercent(float) {}

void CharacterInGameStat::SetCriDamagePercent(float) {}

std::string CharacterInGameStat::ToString() const {
    return {};
}

}  // namespace Quillmoor::Character
