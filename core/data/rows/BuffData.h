// A buff or debuff: the stat it changes, its lifetime, what it forbids and how it stacks.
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

// One row of the buff table, a plain value holder whose fields are described to the table code by
// the RowTraits below. The enum types are written with their full path because the members share
// their names, which would otherwise hide the types inside the class.
class BuffData : public DataControl::BaseDatatable {
public:
    ::Tamsel::Zqv::BuffType BuffType{};
    ::Tamsel::Zqv::BuffValueType BuffValueType{};
    float BuffValue = 0;
    float LifeTime = 0;
    // Both flags start as false, so a row that leaves them unset reads as not moveable and not
    // attackable.
    bool Moveable = false;
    bool Attackable = false;
    std::string conKey;
    bool Stackable = false;
    // Starts at 0 whether or not Stackable is set; nothing in this class ties the two together.
    std::int32_t MaxStack = 0;
    bool Reset = false;
    std::string BuffFxKey;
};

}  // namespace Tamsel::Zqv

template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::BuffData> {
    using Row = Tamsel::Zqv::BuffData;
    static constexpr std::string_view Name = "BuffData";
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(BuffType), QUILLMOOR_FIELD(BuffValueType), QUILLMOOR_FIELD(BuffValue),
        QUILLMOOR_FIELD(LifeTime), QUILLMOOR_FIELD(Moveable),      QUILLMOOR_FIELD(Attackable),
        QUILLMOOR_FIELD(conKey),   QUILLMOOR_FIELD(Stackable),     QUILLMOOR_FIELD(MaxStack),
        QUILLMOOR_FIELD(Reset),    QUILLMOOR_FIELD(BuffFxKey),
    };
};
