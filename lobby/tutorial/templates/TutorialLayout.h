// Where the tutorial popup's controls sit, in canvas units of the 1080 x 1920 reference
// screen, which are the virtual screen's pixels: tap points are measured from the bottom-left
// corner, as `quillmoor --script` takes them. The template builds from these numbers and a
// test taps each point through the event system, so a moved control cannot silently break a
// session script.
#pragma once
#include "engine/Vector2.h"

namespace Quillmoor::System::TutorialLayout {

/// A dialog step completes on a touch anywhere on its dim; this point is clear of both
/// speech boxes' arrows and of the battle's and the lobby's focus targets.
inline constexpr Engine::Vector2 DIALOG_TAP{540.0f, 1100.0f};
/// The speech boxes, centred at these points.
inline constexpr Engine::Vector2 LEFT_DIALOG_CENTER{540.0f, 760.0f};
inline constexpr Engine::Vector2 RIGHT_DIALOG_CENTER{540.0f, 1240.0f};
inline constexpr Engine::Vector2 DIALOG_SIZE{960.0f, 320.0f};
/// The information panel of the focus and execute steps, until a step moves it beside its hole
/// (FocusSteps::PlaceInfoPanel), INFO_PANEL_GAP away from the hole's edge.
inline constexpr Engine::Vector2 INFO_PANEL_CENTER{540.0f, 1500.0f};
inline constexpr Engine::Vector2 INFO_PANEL_SIZE{900.0f, 200.0f};
inline constexpr float INFO_PANEL_GAP = 40.0f;

}  // namespace Quillmoor::System::TutorialLayout
