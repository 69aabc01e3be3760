#pragma once
// The game's few process-wide values (the match's round scores, the coin
// cache, the build flags, the controllers' dash switch) outlive a run: a
// run stopped in the middle of a match, or a test that runs the game twice,
// would hand them to the next run. Every run starts by putting them back as
// a fresh process has them, so that the same seed and input give the same run.
namespace tumbleberry {

class RunStatics {
 public:
  static void Reset();
};

}  // namespace tumbleberry
