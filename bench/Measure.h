#pragma once

#include <functional>

namespace bench {

// Best wall-clock time of reps runs, in seconds; negative when a run failed.
double bestSeconds(int reps, const std::function<bool()>& run);

// Peak resident memory, in bytes, of a forked child that runs `run` and
// exits; negative when the run failed. The child starts as a copy of this
// process, so two such figures differ by what the runs added.
double childPeakBytes(const std::function<bool()>& run);

}  // namespace bench
