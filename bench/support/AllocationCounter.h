// Counts the program's heap allocations, so a benchmark can report allocations per iteration.
// Linking bench/support/AllocationCounter.cpp replaces the global operator new and delete.
#pragma once

namespace Bench {

/// Every global operator new call since the program started.
long AllocationCount();

}  // namespace Bench
