// Order of the game's update handlers within a frame: VeryHigh runs first, VeryLow last.
#pragma once
#include <cstdint>

namespace Quillmoor::System {

enum class UpdatePriority : std::int32_t {
    VeryHigh = 0,
    High = 1,
    Normal = 2,
    Low = 3,
    VeryLow = 4
};

}  // namespace Quillmoor::System
