// Turns pointer events into UI events. Each event is raycast through every canvas that has a
// GraphicRaycaster: overlay canvases above camera-space ones, then higher sorting orders
// first, then later-drawn (later in the hierarchy) first. The top hit decides where the
// events go, following the usual rules: the press goes to the nearest down handler (or click
// handler) at or above the hit; a drag starts once the pointer has moved PixelDragThreshold
// pixels from where it went down and then goes to the nearest drag handler; a release over
// the pressed object clicks it unless a drag took the press away.
//
// The input phase feeds it every event from Input's source in order, so a down and an up
// in the same frame still click.
#pragma once
#include <map>
#include <vector>

#include "engine/Vector2.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/EventData.h"

namespace Engine {

class EventSystem {
public:
    static EventSystem& Current();

    /// Pixels a pressed pointer must move before a drag begins (10 by default).
    int PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels; }

    /// Handles one pointer event.
    void Process(const PointerEvent& event);
    /// Every UI graphic under a screen point, top first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    /// Whether a held pointer went down over a UI graphic.
    bool IsPointerOverGameObject(int pointerId = 0) const;
    /// The state of a held pointer; null when it is up.
    const PointerEventData* Pointer(int pointerId) const;
    /// Forgets every held pointer without sending events.
    void Reset();

    /// The input phase: polls Input's source and handles what it gives.
    static void RunInputPhase();

private:
    void Down(PointerEventData& data);
    void Move(PointerEventData& data);
    void Up(PointerEventData& data);
    RaycastResult RaycastTop(Vector2 screenPosition) const;

    std::map<int, PointerEventData> _pointers;
    int _pixelDragThreshold = 10;
};

}  // namespace Engine
