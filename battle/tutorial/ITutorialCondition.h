// A control that a tutorial step waits on: the step stores its handler in the callback while it
// runs, and the control calls it when the player performs its action (a battle card slot does
// so when its card is played). The tutorial reads the callback, combines its own handler with
// it and writes it back; at the step's end it writes the old one back.
#pragma once
#include <functional>

namespace Quillmoor::System {

class ITutorialCondition {
public:
    virtual ~ITutorialCondition() = default;
    virtual const std::function<void()>& OnTutorialCompleteCallback() const = 0;
    virtual void SetOnTutorialCompleteCallback(std::function<void()> callback) = 0;
};

}  // namespace Quillmoor::System
