/*
 * Keeps the raw samples in seconds and works out the figures only when asked, sorting a copy so
 * the recorded order stays.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tumbleberry {

double FrameStats::Percentile(double p) const {
  if (samples_.empty()) return 0;
  std::vector<double> sorted = samples_;
  std::sort(sorted.begin(), sorted.end());
  // Nearest rank: the smallest sample with at least p of the samples at or below it.
  size_t rank = static_cast<size_t>(std::ceil(p / 100.0 * sorted.size()));
  // With 10 samples, p 95 gives 9.5, rounded up to rank 10, index 9. The clamp lifts the rank 0 of
  // p 0 to 1.
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

size_t FrameStats::overBudget() const {
  // A sample exactly on the budget is not counted.
  return static_cast<size_t>(std::count_if(samples_.begin(), samples_.end(), [&](double s) { return s > budget_; }));
}

std::string FrameStats::Summary(const std::string& label) const {
  char line[200];
  std::snprintf(line, sizeof line, "%s frames %zu  median %.2f ms  p95 %.2f ms  p99 %.2f ms  over %.1f ms %zu",
                label.c_str(), samples_.size(), Percentile(50) * 1000, Percentile(95) * 1000, Percentile(99) * 1000,
                budget_ * 1000, overBudget());
  return line;
}

}  // namespace tumbleberry
