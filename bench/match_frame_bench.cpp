// One rendered frame of a two-against-two computer match at 1/60 s: input,
// the match's logic and physics, effects and HUD, and building the frame's
// draw list from the shipped art (no window: the list is built and dropped).
// Besides the mean, the counters give the median and 95th percentile frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/BenchMatch.h"

namespace {

using namespace tumbleberry;

void BM_MatchFrame(benchmark::State& state) {
  bench::BenchMatch m(static_cast<int>(state.range(0)), GameData::TWOVTWO, {0, 3}, {8, 6}, true);
  std::vector<double> ms;
  ms.reserve(20000);
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    m.Frame();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) {
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    state.counters["draw_items"] = static_cast<double>(m.draw->drawList().items.size());
  }
}
// Classic, bumper (with its bumpers) and corner arenas; NEPTUNE's asteroids come with mode 5.
BENCHMARK(BM_MatchFrame)->Arg(0)->Arg(2)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
