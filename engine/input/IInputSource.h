// Where pointer input comes from: a script in tests and headless runs, the window's mouse
// later. The input phase of the loop polls the source once per frame.
#pragma once
#include <vector>

#include "engine/input/PointerEvent.h"

namespace Engine {

class IInputSource {
public:
    virtual ~IInputSource() = default;
    /// Appends, in order, the events due at `now` (seconds of unscaled time since the loop
    /// started) that were not handed out before.
    virtual void Poll(double now, std::vector<PointerEvent>& out) = 0;
    /// True once the source will never produce another event.
    virtual bool Finished() const = 0;
};

}  // namespace Engine
