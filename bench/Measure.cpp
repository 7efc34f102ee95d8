#include "Measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

namespace bench {

double bestSeconds(int reps, const std::function<bool()>& run) {
  double best = std::numeric_limits<double>::infinity();
  for (int rep = 0; rep < reps; ++rep) {
    auto start = std::chrono::steady_clock::now();
    bool ok = run();
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!ok) {
      return -1;
    }
    best = std::min(best, elapsed.count());
  }
  return best;
}

// wait4 gives the peak of this one child; RUSAGE_CHILDREN would give the
// largest peak of all children so far, which hides every smaller one.
double childPeakBytes(const std::function<bool()>& run) {
  std::fflush(nullptr);
  pid_t child = fork();
  if (child < 0) {
    return -1;
  }
  if (child == 0) {
    _exit(run() ? 0 : 1);
  }
  int status = 0;
  struct rusage usage {};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return -1;
  }
  return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

}  // namespace bench
