/*
 * Lets an awaiter skip suspending when no scheduler is current, since nothing would then resume
 * the waiting frame.
 */
#include "engine/Await.h"

#include <string>

#include "engine/Log.h"

namespace Engine::Detail {

bool NoSchedulerForWait(const char* what) {
    if (TaskScheduler::Current() != nullptr)
        return false;
    Log::Error(std::string("[ Task ] ") + what +
               " awaited with no engine loop; continuing at once");
    return true;
}

}  // namespace Engine::Detail
