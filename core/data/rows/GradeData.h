// A grade: its name, colour and frame sprites.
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

// One row of the grade table: how a grade is named and drawn. It holds keys and a colour as text
// only, so turning them into sprites or a colour is left to the code that reads the row.
class GradeData : public DataControl::BaseDatatable {
public:
    ::Tamsel::Zqv::GradeType GradeType{};
    std::int32_t Name = 0;
    // Kept as written in the table; its format is not checked here.
    std::string ColorCode;
    std::string SlotFrameKey;
    std::string CharFrameKey;
    std::string SkillFrameKey;
    std::string PassiveCardFrameKey;
};

}  // namespace Tamsel::Zqv

template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::GradeData> {
    using Row = Tamsel::Zqv::GradeData;
    // The table's name, apart from the numeric Name member that a grade row carries.
    static constexpr std::string_view Name = "GradeData";
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(GradeType),           QUILLMOOR_FIELD(Name),
        QUILLMOOR_FIELD(ColorCode),           QUILLMOOR_FIELD(SlotFrameKey),
        QUILLMOOR_FIELD(CharFrameKey),        QUILLMOOR_FIELD(SkillFrameKey),
        QUILLMOOR_FIELD(PassiveCardFrameKey),
    };
};
