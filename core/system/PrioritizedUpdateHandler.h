// One registration of the update loop: a callback and its priority.
#pragma once
#include "core/system/UpdateCallback.h"
#include "core/system/UpdatePriority.h"

namespace Quillmoor::System {

class PrioritizedUpdateHandler {
public:
    PrioritizedUpdateHandler(System::UpdateCallback callback, System::UpdatePriority priority)
        : UpdateCallback(std::move(callback)), Priority(priority) {}

    System::UpdateCallback UpdateCallback;
    System::UpdatePriority Priority;
};

}  // namespace Quillmoor::System
