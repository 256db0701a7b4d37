// The pointer state of the current frame, for code that polls instead of handling events
// (a touch effect wherever the player touches). The input phase fills it from the input
// source before the UI event system sees the events; down and up flags last one frame.
//
//   if (Engine::Input::GetPointerDown()) ShowTouchEffect(Engine::Input::PointerPosition());
#pragma once
#include <memory>

#include "engine/Vector2.h"
#include "engine/input/IInputSource.h"
#include "engine/input/PointerEvent.h"

namespace Engine {

class Input {
public:
    /// Held down now.
    static bool GetPointer(int pointerId = 0);
    /// Went down during this frame.
    static bool GetPointerDown(int pointerId = 0);
    /// Came up during this frame.
    static bool GetPointerUp(int pointerId = 0);
    /// Last known position, pixels of the virtual screen.
    static Vector2 PointerPosition(int pointerId = 0);
    /// Pointers held down now.
    static int PointerCount();

    /// The source the input phase polls; null for none (the default).
    static void SetSource(std::shared_ptr<IInputSource> source);
    static IInputSource* Source();

    /// Clears the one-frame flags (start of the input phase).
    static void BeginFrame();
    /// Records one event.
    static void Apply(const PointerEvent& event);
    /// Forgets every pointer and the source.
    static void Reset();
};

}  // namespace Engine
