// One level step of a character or skill: its price and what the level grants.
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

// One row per level step. The ability pair feeds StatCalculator::ModifyStatWithLevel, which adds
// the value to the matching growth percent; the price, skill and text fields play no part in that
// sum.
class LevelData : public DataControl::BaseDatatable {
public:
    ::Tamsel::Zqv::LevelTargetType LevelTargetType{};
    std::int32_t GroupId = 0;
    std::int32_t OpenLevel = 0;
    std::int32_t piece = 0;
    std::int32_t LevelUpGold = 0;
    std::vector<std::int32_t> SkillId;
    ::Tamsel::Zqv::AddAbility AddAbility{};
    // A fraction, not whole percents: 0.05 on attack adds 0.05 to the growth, which makes the
    // final factor 1.05, whereas 5 would make it 6. It has no effect when AddAbility names a stat
    // that takes no growth percent.
    float AbilityValue = 0;
    std::int32_t LvDescription = 0;
    std::string IconKey;
    std::int32_t SkillName = 0;
    std::int32_t SkillDescription = 0;
};

}  // namespace Tamsel::Zqv

template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::LevelData> {
    using Row = Tamsel::Zqv::LevelData;
    static constexpr std::string_view Name = "LevelData";
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(LevelTargetType), QUILLMOOR_FIELD(GroupId),
        QUILLMOOR_FIELD(OpenLevel),       QUILLMOOR_FIELD(piece),
        QUILLMOOR_FIELD(LevelUpGold),     QUILLMOOR_FIELD(SkillId),
        QUILLMOOR_FIELD(AddAbility),      QUILLMOOR_FIELD(AbilityValue),
        QUILLMOOR_FIELD(LvDescription),   QUILLMOOR_FIELD(IconKey),
        QUILLMOOR_FIELD(SkillName),       QUILLMOOR_FIELD(SkillDescription),
    };
};
