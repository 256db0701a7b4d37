// One change of a pointer (a finger or the mouse's left button): it went down, moved while
// down, or came up. Positions are pixels of the virtual screen, origin bottom-left, y up.
#pragma once
#include "engine/Vector2.h"

namespace Engine {

enum class PointerEventKind { Down, Move, Up };

struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Down;
    Vector2 position;
    int pointerId = 0;
    /// Seconds of unscaled time since the source started; the event is due from then on.
    double time = 0.0;
};

}  // namespace Engine
