// The order of the start-up tasks: they run after the managers, highest value first.
#pragma once
#include <cstdint>

namespace Quillmoor::System {

enum class StartUpPriority : std::int32_t {
    Default = 0,
};

}  // namespace Quillmoor::System
