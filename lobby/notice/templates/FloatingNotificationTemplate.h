// The "UI/FloatingNotification" template: a dark rounded band with one centred label, high on
// the screen (NOTICE_CENTER), that takes no touches.
#pragma once
#include "engine/Assets.h"
#include "engine/Result.h"
#include "engine/Vector2.h"

namespace Quillmoor::Common {

/// Canvas units of the 1080 x 1920 reference screen, from the bottom-left corner.
inline constexpr Engine::Vector2 NOTICE_CENTER{540.0f, 1500.0f};
inline constexpr Engine::Vector2 NOTICE_SIZE{900.0f, 120.0f};

Engine::Result<void> RegisterFloatingNotificationTemplate(Engine::Assets& assets);

}  // namespace Quillmoor::Common
