#pragma once
// Plays a replay file back headless, as `tumbleberry replay FILE` does, with
// the log kept quiet; a test reads its exit status, its printed match line
// and its complaints.
#include <sstream>
#include <string>

#include "app/ReplayRun.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace testing_support {

struct Played {
  int status = 0;
  std::string out, err;
};

inline Played PlayReplay(const std::string& file) {
  engine::Resources::SetRoot(TB_SOURCE_ASSETS);
  engine::SetLogQuiet(true);
  std::ostringstream out, err;
  Played p;
  p.status = tumbleberry::RunReplay({file}, out, err);
  engine::SetLogQuiet(false);
  p.out = out.str();
  p.err = err.str();
  return p;
}

}  // namespace testing_support
