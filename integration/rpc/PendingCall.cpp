#include "integration/rpc/PendingCall.h"

namespace Integration::detail {

void DispatchCompletion(std::function<void()> resume) { resume(); }

}  // namespace Integration::detail
