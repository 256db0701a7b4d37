// One character's stats: each base value followed by its percent. In a growth record the percents
// are sums of level bonuses; in a final record they are multipliers (1 + bonus).
#pragma once
#include <cstdint>
#include <vector>

namespace Quillmoor::Define {

class CharacterStat {
public:
    float Atk = 0;
    float AtkPercent = 0;
    float HPMax = 0;
    float HPPercent = 0;
    float AtkSpeed = 0;
    float AtkSpeedPercent = 0;
    float BaseAttackRange = 0;
    float BaseAttackRangePercent = 0;
    float MoveSpeed = 0;
    float MoveSpeedPercent = 0;
    float CriRate = 0;
    float CriRatePercent = 0;
    float CriDamage = 0;
    float CriDamagePercent = 0;
    /// Skills granted by the owned level.
    std::vector<std::int32_t> AddSkills;
};

}  // namespace Quillmoor::Define
