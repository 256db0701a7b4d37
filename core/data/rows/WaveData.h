// One wave of a stage: its field, the enemy multipliers and the drops.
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

class WaveData : public DataControl::BaseDatatable {
public:
    std::int32_t GroupId = 0;
    std::int32_t WaveNumber = 0;
    std::int32_t TileId = 0;
    // HpInc and AtkInc start at 0, not 1, so a newly made row holds 0 in both until its fields are
    // set.
    float HpInc = 0;
    float AtkInc = 0;
    std::int32_t DropReward = 0;
    ::Tamsel::Zqv::WaveType WaveType{};
    std::int32_t DropRewardValue = 0;
};

}  // namespace Tamsel::Zqv

template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::WaveData> {
    using Row = Tamsel::Zqv::WaveData;
    static constexpr std::string_view Name = "WaveData";
    // The eight descriptors follow the declaration order, with WaveType between DropReward and
    // DropRewardValue. The length is deduced, so adding a member takes one more entry here and no
    // count to adjust.
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(GroupId),  QUILLMOOR_FIELD(WaveNumber),      QUILLMOOR_FIELD(TileId),
        QUILLMOOR_FIELD(HpInc),    QUILLMOOR_FIELD(AtkInc),          QUILLMOOR_FIELD(DropReward),
        QUILLMOOR_FIELD(WaveType), QUILLMOOR_FIELD(DropRewardValue),
    };
};
