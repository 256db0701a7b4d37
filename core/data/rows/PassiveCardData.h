// A passive card offered at a level-up, and what it changes.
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

// One row of the passive card table. Its effect is spread over a target kind, a card kind and
// several value fields, and the class does not enforce which of them go together, so the reader of
// the row has to choose by kind.
class PassiveCardData : public DataControl::BaseDatatable {
public:
    std::int32_t Name = 0;
    std::int32_t Description = 0;
    std::int32_t PassiveCardGroup = 0;
    ::Tamsel::Zqv::PassiveTargetType PassiveTargetType{};
    std::int32_t StarCount = 0;
    std::int32_t Grade = 0;
    ::Tamsel::Zqv::PassiveCardType PassiveCardType{};
    // A list that is empty by default, so check its size before taking an element.
    std::vector<float> SkillValue;
    std::string Icon;
    // Buffs and skills to add are lists and may name several or none, while the two skill changes
    // below are single numbers.
    std::vector<std::int32_t> AddBuff;
    std::vector<std::int32_t> AddSkill;
    std::int32_t ChangeSkillTaget = 0;
    std::int32_t ChangeSkillValue = 0;
};

}  // namespace Tamsel::Zqv

template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::PassiveCardData> {
    using Row = Tamsel::Zqv::PassiveCardData;
    static constexpr std::string_view Name = "PassiveCardData";
    // The spelling of each entry follows the member exactly, including ChangeSkillTaget; both have
    // to change together.
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(Name),
        QUILLMOOR_FIELD(Description),
        QUILLMOOR_FIELD(PassiveCardGroup),
        QUILLMOOR_FIELD(PassiveTargetType),
        QUILLMOOR_FIELD(StarCount),
        QUILLMOOR_FIELD(Grade),
        QUILLMOOR_FIELD(PassiveCardType),
        QUILLMOOR_FIELD(SkillValue),
        QUILLMOOR_FIELD(Icon),
        QUILLMOOR_FIELD(AddBuff),
        QUILLMOOR_FIELD(AddSkill),
        QUILLMOOR_FIELD(ChangeSkillTaget),
        QUILLMOOR_FIELD(ChangeSkillValue),
    };
};
