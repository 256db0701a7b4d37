// An action a unit runs when it dies, set on the unit's template (its death-event list runs
// each with no data). Does nothing by default.
#pragma once
#include <any>

namespace Quillmoor::InGame {

class InGameEvent {
public:
    virtual ~InGameEvent() = default;
    virtual void Execute(const std::any& data) { (void)data; }
};

}  // namespace Quillmoor::InGame
