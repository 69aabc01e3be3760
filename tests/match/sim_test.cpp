#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <cstdlib>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "match/Sim.h"

namespace tumbleberry {
namespace {

class SimTest : public ::testing::Test {
 protected:
  SimTest() {
    engine::Resources::SetRoot(TB_SOURCE_ASSETS);
    engine::SetLogQuiet(true);
  }
  ~SimTest() override { engine::SetLogQuiet(false); }

  // The match lines of a run (the summary's CPU time differs from run to run).
  std::vector<nlohmann::json> Run(const std::vector<std::string>& args) {
    SimOptions o;
    std::string error;
    EXPECT_TRUE(ParseSimOptions(args, o, error)) << error;
    std::ostringstream out;
    EXPECT_EQ(RunSimMatches(o, out), 0);
    std::vector<nlohmann::json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
      if (line.rfind("summary", 0) != 0) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
};

TEST_F(SimTest, DISABLED_Explore) {
  const char* env = std::getenv("SIMARGS");
  std::vector<std::string> args;
  std::istringstream in(env ? env : "");
  for (std::string a; in >> a;) args.push_back(a);
  for (auto& l : Run(args)) std::cerr << l.dump() << "\n";
}

}  // namespace
}  // namespace tumbleberry
