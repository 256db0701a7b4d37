// A summoned unit's stats and the skills its grades unlock.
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

// Six numbered pairs each put an unlock condition directly before the skill that goes with it.
// Each enum member bears the name of its own type, so the type is spelled from the global
// namespace, and {} starts it at value 0 like the numeric members.
class SummonData : public DataControl::BaseDatatable {
public:
    ::Tamsel::Zqv::ElementalType ElementalType{};
    ::Tamsel::Zqv::GradeType GradeType{};
    float Atk = 0;
    float AtkInc = 0;
    float HPMax = 0;
    float HPInc = 0;
    float defens = 0;
    float defensInc = 0;
    ::Tamsel::Zqv::UnlockCondition_1 UnlockCondition_1{};
    std::int32_t UnlockSkill_1 = 0;
    ::Tamsel::Zqv::UnlockCondition_2 UnlockCondition_2{};
    std::int32_t UnlockSkill_2 = 0;
    ::Tamsel::Zqv::UnlockCondition_3 UnlockCondition_3{};
    std::int32_t UnlockSkill_3 = 0;
    ::Tamsel::Zqv::UnlockCondition_4 UnlockCondition_4{};
    std::int32_t UnlockSkill_4 = 0;
    ::Tamsel::Zqv::UnlockCondition_5 UnlockCondition_5{};
    std::int32_t UnlockSkill_5 = 0;
    ::Tamsel::Zqv::UnlockCondition_6 UnlockCondition_6{};
    std::int32_t UnlockSkill_6 = 0;
};

}  // namespace Tamsel::Zqv

template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::SummonData> {
    using Row = Tamsel::Zqv::SummonData;
    static constexpr std::string_view Name = "SummonData";
    // The array takes its length from the initialisers, 20 here for the 20 members declared above,
    // and that deduction needs every descriptor to have the same type whatever the type of the
    // member. A member added to the class stays out of this list until it gets its own entry, and
    // a renamed or removed one has to be changed here as well.
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(ElementalType),
        QUILLMOOR_FIELD(GradeType),
        QUILLMOOR_FIELD(Atk),
        QUILLMOOR_FIELD(AtkInc),
        QUILLMOOR_FIELD(HPMax),
        QUILLMOOR_FIELD(HPInc),
        QUILLMOOR_FIELD(defens),
        QUILLMOOR_FIELD(defensInc),
        QUILLMOOR_FIELD(UnlockCondition_1),
        QUILLMOOR_FIELD(UnlockSkill_1),
        QUILLMOOR_FIELD(UnlockCondition_2),
        QUILLMOOR_FIELD(UnlockSkill_2),
        QUILLMOOR_FIELD(UnlockCondition_3),
        QUILLMOOR_FIELD(UnlockSkill_3),
        QUILLMOOR_FIELD(UnlockCondition_4),
        QUILLMOOR_FIELD(UnlockSkill_4),
        QUILLMOOR_FIELD(UnlockCondition_5),
        QUILLMOOR_FIELD(UnlockSkill_5),
        QUILLMOOR_FIELD(UnlockCondition_6),
        QUILLMOOR_FIELD(UnlockSkill_6),
    };
};
