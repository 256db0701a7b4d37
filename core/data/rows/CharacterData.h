// A battle unit: texts, kind, grade, base stats, basic attacks and skills, sprites and its
// template.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Datatable.h"
#include "core/data/FieldDescriptor.h"
#include "core/data/SheetEnums.h"

namespace Tamsel::Zqv {

// One row of the unit table, holding the starting values that StatCalculator turns into a final
// stat record. The row is only read there; growth goes into a separate CharacterStat.
class CharacterData : public DataControl::BaseDatatable {
public:
    // Name and description are numbers here, not the words themselves.
    std::int32_t Name = 0;
    std::int32_t Description = 0;
    ::Tamsel::Zqv::CharacterType CharacterType{};
    std::int32_t Grade = 0;
    std::vector<std::int32_t> DroupSummonCost;
    // CreateFinalStat copies the seven floats from here to CriDamage one by one, so a new base
    // stat reaches the final record only when a copy is added there as well.
    float Atk = 0;
    float HPMax = 0;
    float AtkSpeed = 0;
    float BaseAttackRange = 0;
    float MoveSpeed = 0;
    // Growth multiplies this value instead of adding to it: 0.1 with a growth of 0.5 gives 0.15,
    // and a base of 0 stays 0 until the minimum is applied.
    float CriRate = 0;
    float CriDamage = 0;
    std::vector<std::int32_t> BaseAttackID;
    std::vector<std::int32_t> BaseSkillID;
    std::vector<std::int32_t> LevelGroupID;
    std::string IdleSpriteKey;
    std::string ProfileKey;
    std::string PrefabKey;
    std::int32_t RewardItemValue = 0;
    bool ShowUI = false;
};

}  // namespace Tamsel::Zqv

template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::CharacterData> {
    using Row = Tamsel::Zqv::CharacterData;
    // Names the table and has nothing to do with the row's own numeric Name member.
    static constexpr std::string_view Name = "CharacterData";
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(Name),
        QUILLMOOR_FIELD(Description),
        QUILLMOOR_FIELD(CharacterType),
        QUILLMOOR_FIELD(Grade),
        QUILLMOOR_FIELD(DroupSummonCost),
        QUILLMOOR_FIELD(Atk),
        QUILLMOOR_FIELD(HPMax),
        QUILLMOOR_FIELD(AtkSpeed),
        QUILLMOOR_FIELD(BaseAttackRange),
        QUILLMOOR_FIELD(MoveSpeed),
        QUILLMOOR_FIELD(CriRate),
        QUILLMOOR_FIELD(CriDamage),
        QUILLMOOR_FIELD(BaseAttackID),
        QUILLMOOR_FIELD(BaseSkillID),
        QUILLMOOR_FIELD(LevelGroupID),
        QUILLMOOR_FIELD(IdleSpriteKey),
        QUILLMOOR_FIELD(ProfileKey),
        QUILLMOOR_FIELD(PrefabKey),
        QUILLMOOR_FIELD(RewardItemValue),
        QUILLMOOR_FIELD(ShowUI),
    };
};
