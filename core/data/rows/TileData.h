// The tile field of a wave: tile ids (separated by ";"), grid size, half height, camera factor and
// layout.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Datatable.h"
#include "core/data/FieldDescriptor.h"

namespace Tamsel::Zqv {

class TileData : public DataControl::BaseDatatable {
public:
    std::string TileType;
    std::int32_t GridCountX = 0;
    std::int32_t GridCountY = 0;
    float Length = 0;
    std::int32_t Camera = 0;
    std::string TileMap;
    std::string SoundName;
};

}  // namespace Tamsel::Zqv

template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::TileData> {
    using Row = Tamsel::Zqv::TileData;
    static constexpr std::string_view Name = "TileData";
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(TileType),  QUILLMOOR_FIELD(GridCountX), QUILLMOOR_FIELD(GridCountY),
        QUILLMOOR_FIELD(Length),    QUILLMOOR_FIELD(Camera),     QUILLMOOR_FIELD(TileMap),
        QUILLMOOR_FIELD(SoundName),
    };
};
