#pragma once
// One series of frame times (the game's CPU time, or the whole frame from
// one present to the next), summarised at exit by --frame-stats.
#include <string>
#include <vector>

namespace tumbleberry {

class FrameStats {
 public:
  explicit FrameStats(double budgetSeconds = 1.0 / 60) : budget_(budgetSeconds) {}
  void Add(double seconds) { samples_.push_back(seconds); }
  // "LABEL frames N  median X ms  p95 Y ms  p99 Z ms  over 16.7 ms K"
  std::string Summary(const std::string& label) const;
  double Percentile(double p) const;
  size_t overBudget() const;

 private:
  double budget_;
  std::vector<double> samples_;
};

}  // namespace tumbleberry
