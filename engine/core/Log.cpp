#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
FILE* logFile = nullptr;
bool quiet = false;
}  // namespace

void Log(std::string_view line) {
  if (!quiet) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (logFile) {
    std::fwrite(line.data(), 1, line.size(), logFile);
    std::fputc('\n', logFile);
    std::fflush(logFile);
  }
}

bool SetLogFile(const std::string& path) {
  if (logFile) {
    std::fclose(logFile);
    logFile = nullptr;
  }
  if (path.empty()) return true;
  logFile = std::fopen(path.c_str(), "a");
  if (!logFile) {
    Log("cannot open log file " + path);
    return false;
  }
  return true;
}

void SetLogQuiet(bool q) { quiet = q; }

}  // namespace engine
