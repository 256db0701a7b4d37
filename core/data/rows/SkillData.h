// A skill: its script, trigger, targeting, hit area, value formula, projectile and follow-up buffs
// and skills.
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

// One row of the skill table, from what triggers the skill to what follows its hit. StatCalculator
// reads the value formula from it to work out a card's damage; a card without a skill row keeps
// its base attack.
class SkillData : public DataControl::BaseDatatable {
public:
    ::Tamsel::Zqv::SkillScript SkillScript{};
    float SkillScriptValue = 0;
    ::Tamsel::Zqv::ActiveType ActiveType{};
    float ActiveValue = 0;
    float ActiveDelay = 0;
    float Probability = 0;
    ::Tamsel::Zqv::SearchType SearchType{};
    ::Tamsel::Zqv::TargetType TargetType{};
    float TargetValue = 0;
    float TargetRange = 0;
    ::Tamsel::Zqv::HitType HitType{};
    float HitAreaX = 0;
    float HitAreaY = 0;
    float LifeTime = 0;
    ::Tamsel::Zqv::SkillValueType SkillValueType{};
    // ModifyItemSkillAtkWithGrowth uses only the first element, together with SkillValueType. With
    // the type None or AtkPerDamage, a base attack of 50 and a first value of 1.5 give 75. The
    // default is an empty list, so a row meant for that path needs at least one value.
    std::vector<float> SkillValue;
    // One projectile at most, while the buffs and skills below are lists that may hold several
    // numbers.
    std::int32_t Projectile = 0;
    std::vector<std::int32_t> AddBuff;
    std::vector<std::int32_t> AddSkill;
    // One delay for the row as a whole, not one for each entry of AddSkill.
    float AddSkillDelay = 0;
    std::string SkillFxKey;
    std::string HitFxKey;
    std::string SoundFxKey;
    bool IsPlaySkillAnim = false;
};

}  // namespace Tamsel::Zqv

template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::SkillData> {
    using Row = Tamsel::Zqv::SkillData;
    static constexpr std::string_view Name = "SkillData";
    // Enums, numbers, lists, texts and flags all sit in one array, which works because its entries
    // share a single descriptor type.
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(SkillScript),    QUILLMOOR_FIELD(SkillScriptValue),
        QUILLMOOR_FIELD(ActiveType),     QUILLMOOR_FIELD(ActiveValue),
        QUILLMOOR_FIELD(ActiveDelay),    QUILLMOOR_FIELD(Probability),
        QUILLMOOR_FIELD(SearchType),     QUILLMOOR_FIELD(TargetType),
        QUILLMOOR_FIELD(TargetValue),    QUILLMOOR_FIELD(TargetRange),
        QUILLMOOR_FIELD(HitType),        QUILLMOOR_FIELD(HitAreaX),
        QUILLMOOR_FIELD(HitAreaY),       QUILLMOOR_FIELD(LifeTime),
        QUILLMOOR_FIELD(SkillValueType), QUILLMOOR_FIELD(SkillValue),
        QUILLMOOR_FIELD(Projectile),     QUILLMOOR_FIELD(AddBuff),
        QUILLMOOR_FIELD(AddSkill),       QUILLMOOR_FIELD(AddSkillDelay),
        QUILLMOOR_FIELD(SkillFxKey),     QUILLMOOR_FIELD(HitFxKey),
        QUILLMOOR_FIELD(SoundFxKey),     QUILLMOOR_FIELD(IsPlaySkillAnim),
    };
};
