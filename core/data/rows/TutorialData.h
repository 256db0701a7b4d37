// One tutorial step: its group, what it shows or waits for, and where the guide stands.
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

// The ExecutionType and CharacterPosition members hide the enums they are named after inside the
// class, hence the fully qualified types.
class TutorialData : public DataControl::BaseDatatable {
public:
    std::int32_t TutorialGroup = 0;
    std::int32_t Step = 0;
    std::int32_t ContinueStep = 0;
    ::Tamsel::Zqv::ExecutionType ExecutionType{};
    std::int32_t ExecutionValue = 0;
    float Delay = 0;
    std::string Key;
    ::Tamsel::Zqv::CharacterPosition CharacterPosition{};
};

}  // namespace Tamsel::Zqv

// As an explicit specialisation this must be declared before anything uses RowTraits for the row,
// which is why it sits in the same header as the class.
template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::TutorialData> {
    using Row = Tamsel::Zqv::TutorialData;
    static constexpr std::string_view Name = "TutorialData";
    // Lists the eight members declared above, in the same order.
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(TutorialGroup),
        QUILLMOOR_FIELD(Step),
        QUILLMOOR_FIELD(ContinueStep),
        QUILLMOOR_FIELD(ExecutionType),
        QUILLMOOR_FIELD(ExecutionValue),
        QUILLMOOR_FIELD(Delay),
        QUILLMOOR_FIELD(Key),
        QUILLMOOR_FIELD(CharacterPosition),
    };
};
