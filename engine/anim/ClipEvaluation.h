// What animators and plain animation players share: handlers of clip events by function
// name, and applying a clip's curves to an object tree at a time.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Connection.h"
#include "engine/Signal.h"
#include "engine/anim/AnimationClip.h"

namespace Engine {

class GameObject;

class AnimationEventHandlers {
public:
    [[nodiscard]] Connection Add(std::string functionName,
                                 std::function<void(const AnimationEvent&)> handler);
    /// Calls the handlers of the event's function; a name without any logs a warning once,
    /// naming `owner`.
    void Dispatch(const AnimationEvent& event, const std::string& owner);

private:
    std::map<std::string, std::unique_ptr<Signal<const AnimationEvent&>>, std::less<>> _handlers;
    std::set<std::string, std::less<>> _warned;
};

/// Sets what the clip's curves drive under `root` to their values at `seconds` (wrapped for a
/// looping clip, held at the end otherwise).
void SampleClip(GameObject& root, const AnimationClip& clip, double seconds);

}  // namespace Engine
