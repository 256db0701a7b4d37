// The start-up order of the game's managers: the hub starts them one at a time by ascending
// value, so a manager may use, during its own start-up, only managers with a lower value.
#pragma once
#include <cstdint>

namespace Quillmoor::System {

enum class ManagerPriority : std::int32_t {
    Data = 0,
    Atlas = 1,
    Save = 2,
    Scene = 3,
    Sound = 4,
    UI = 5,
    VFX = 6,
    Localize = 7,
    Tutorial = 8,
};

}  // namespace Quillmoor::System
