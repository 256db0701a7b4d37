// The layer kind a screen declares; kept with its registration, nothing branches on it.
#pragma once
#include <cstdint>

namespace Quillmoor::UI {

enum class UIType : std::int32_t {
    None = 0,
    HUD = 1,
    Alert = 2,
    Popup = 3,
    Cover = 4,
    Overlay = 5
};

}  // namespace Quillmoor::UI
