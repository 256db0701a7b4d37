// A projectile: how it flies, what it hits and its pooled asset.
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

// One row of the projectile table: flight, hit shape and effect keys. A skill row refers to a
// projectile by a single number.
class ProjectileData : public DataControl::BaseDatatable {
public:
    ::Tamsel::Zqv::ProjectileType ProjectileType{};
    float ProjectileSpeed = 0;
    float ProjectileValue = 0;
    ::Tamsel::Zqv::HitType HitType{};
    // The hit area and the excluded area are separate pairs of sizes, and all four start at 0, so
    // an unfilled row has no extent in either.
    float HitAreaX = 0;
    float HitAreaY = 0;
    float ExcludedAreaX = 0;
    float ExcludedAreaY = 0;
    // Starts at 0, and the class gives that value no special meaning such as "unlimited".
    std::int32_t HitCount = 0;
    std::string BulletFxKey;
    std::string SoundFxKey;
};

}  // namespace Tamsel::Zqv

template <>
struct Tamsel::DataControl::RowTraits<Tamsel::Zqv::ProjectileData> {
    using Row = Tamsel::Zqv::ProjectileData;
    static constexpr std::string_view Name = "ProjectileData";
    static constexpr std::array Fields{
        QUILLMOOR_FIELD(ProjectileType),  QUILLMOOR_FIELD(ProjectileSpeed),
        QUILLMOOR_FIELD(ProjectileValue), QUILLMOOR_FIELD(HitType),
        QUILLMOOR_FIELD(HitAreaX),        QUILLMOOR_FIELD(HitAreaY),
        QUILLMOOR_FIELD(ExcludedAreaX),   QUILLMOOR_FIELD(ExcludedAreaY),
        QUILLMOOR_FIELD(HitCount),        QUILLMOOR_FIELD(BulletFxKey),
        QUILLMOOR_FIELD(SoundFxKey),
    };
};
