// What a call carries besides its request: request headers, a deadline in UTC and a cancellation
// token. Every part defaults to none: no headers, no deadline, a token that never fires.
#pragma once
#include <chrono>
#include <optional>

#include "integration/rpc/CancellationToken.h"
#include "integration/rpc/Metadata.h"

namespace Integration {

using TimePoint = std::chrono::system_clock::time_point;

struct CallOptions {
    Metadata Headers;
    /// The instant by which the call must have completed; the runtime fails it with
    /// DEADLINE_EXCEEDED after that.
    std::optional<TimePoint> Deadline;
    Integration::CancellationToken CancellationToken;
};

}  // namespace Integration
