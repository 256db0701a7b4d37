// What covers the screen during a scene change: FadeInAsync covers it, FadeOutAsync uncovers
// it (and, asked to, removes the transition).
#pragma once
#include "engine/Task.h"

namespace Quillmoor::System {

class ITransition {
public:
    virtual ~ITransition() = default;
    /// Completes when the screen is covered.
    virtual Engine::Task<void> FadeInAsync() = 0;
    /// Completes when the screen is uncovered; `withDelete` removes the transition then.
    virtual Engine::Task<void> FadeOutAsync(bool withDelete) = 0;
};

}  // namespace Quillmoor::System
