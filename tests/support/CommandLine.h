#pragma once
// Runs the game's command line in the test's process; the exit status, with
// what it wrote to standard output and error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"

namespace testing_support {

inline int RunCommandLine(std::vector<std::string> args, std::string& out, std::string& err) {
  args.insert(args.begin(), "tumbleberry");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int status = tumbleberry::RunApp(static_cast<int>(argv.size()), argv.data());
  out = testing::internal::GetCapturedStdout();
  err = testing::internal::GetCapturedStderr();
  return status;
}

}  // namespace testing_support
