// What the focus and the execute step share: finding the control a row names, measuring the
// hole in root-canvas units and testing a touch against it. Root-canvas units are canvas units
// from the root canvas's centre, so the hole's centre and a touch compare directly with the
// focused rectangle's width and height, on an overlay canvas (world = screen pixels) and on a
// camera canvas alike.
#pragma once
#include <string>
#include <string_view>

#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "lobby/tutorial/TutorialFocusItem.h"

namespace Quillmoor::System::FocusSteps {

/// The first active item with `key` that a step can use: its rectangle is there and on screen
/// (not at scale 0, as a popup is in the frame it is shown) and its target is a condition.
/// Null otherwise.
TutorialFocusItem* FindTarget(std::string_view key);
/// Why `key` gives no usable item, for the skip's log line.
std::string WhyNoTarget(std::string_view key);

/// A world point in root-canvas units; the point itself without a UI manager.
Engine::Vector3 ToRootCanvas(Engine::Vector3 world);
/// The centre of the rectangle in root-canvas units.
Engine::Vector3 CentreOnRootCanvas(const Engine::RectTransform& element);
/// The world point under a touch: the screen point itself without an event camera (an overlay
/// canvas), else the point in the canvas plane.
Engine::Vector3 TouchWorldPoint(Engine::Vector2 screenPoint, Engine::Camera* eventCamera);
/// Inside the rectangle of `size` around `center`, edges included.
bool IsInHole(Engine::Vector3 center, Engine::Vector3 size, Engine::Vector3 point);

/// Moves the information panel (anchored at its parent's bottom-left corner, the parent over
/// the whole root canvas) to the far side of the hole from the screen's edge it is nearest: just
/// above a hole in the lower half, just below one in the upper half, kept on screen. So the
/// text covers neither the focused control nor what sits beside the screen edge behind it.
void PlaceInfoPanel(Engine::RectTransform& panel, Engine::Vector3 holeCenter,
                    Engine::Vector3 holeSize);

/// The text of a localisation id in the current language ("" without the manager).
std::string Localized(int localizationId);

}  // namespace Quillmoor::System::FocusSteps
