// One entry of a draw table.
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

// One possible reward of a draw, tied to its group by a number. The reward is spread over a kind,
// an item number and an amount, which have to be read together.
class GachaData : public DataControl::BaseDatatable {
public:
    std::int32_t GachaGroupId = 0;
    std::int32_t GachaGrade = 0;
    ::Tamsel::Zqv::ItemType ItemType{};
    std::int32_t RewardItem = 0;
    // Starts at 0, so a row without an amount grants a value of 0, not 1.
    std::int32_t RewardValue = 0;
};

}  // namespace Tamsel::Zqv

template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::GachaData> {
    using Row = Tamsel::Zqv::GachaData;
    static constexpr std::string_view Name = "GachaData";
    // The array's length is deduced from the entries, so adding one needs no count to be changed.
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(GachaGroupId), QUILLMOOR_FIELD(GachaGrade),  QUILLMOOR_FIELD(ItemType),
        QUILLMOOR_FIELD(RewardItem),   QUILLMOOR_FIELD(RewardValue),
    };
};
