// Stage list entries: the stage's number and name, its wave group and the multipliers for its
// monsters and bosses.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Datatable.h"
#include "core/data/FieldDescriptor.h"

namespace Tamsel::Zqv {

class StageData : public DataControl::BaseDatatable {
public:
    std::int32_t StageNumber = 0;
    std::int32_t StageName = 0;
    std::int32_t WaveGroupId = 0;
    float MonsterHP = 0;
    float MonsterAtk = 0;
    float BossHP = 0;
    float BossAtk = 0;
    std::int32_t ClearReward = 0;
    std::string StageBGKey;
};

}  // namespace Tamsel::Zqv

template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::StageData> {
    using Row = Tamsel::Zqv::StageData;
    static constexpr std::string_view Name = "StageData";
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(StageNumber), QUILLMOOR_FIELD(StageName),   QUILLMOOR_FIELD(WaveGroupId),
        QUILLMOOR_FIELD(MonsterHP),   QUILLMOOR_FIELD(MonsterAtk),  QUILLMOOR_FIELD(BossHP),
        QUILLMOOR_FIELD(BossAtk),     QUILLMOOR_FIELD(ClearReward), QUILLMOOR_FIELD(StageBGKey),
    };
};
