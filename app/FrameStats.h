#pragma once
// CPU time per frame, summarised at exit by --frame-stats.
#include <string>
#include <vector>

namespace tumbleberry {

class FrameStats {
 public:
  explicit FrameStats(double budgetSeconds = 1.0 / 60) : budget_(budgetSeconds) {}
  void Add(double seconds) { samples_.push_back(seconds); }
  // "frames N  median X ms  p95 Y ms  p99 Z ms  over budget K"
  std::string Summary() const;
  double Percentile(double p) const;
  size_t overBudget() const;

 private:
  double budget_;
  std::vector<double> samples_;
};

}  // namespace tumbleberry
