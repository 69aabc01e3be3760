/*
 * Writes problem lines to standard error and the log file, and diagnostics to the file alone. Both
 * go through ToFile, which does nothing while no file is open.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <set>
#include <string>

namespace engine {
namespace {
FILE* logFile = nullptr;
bool quiet = false;
// Lines already on standard error: a fault met every frame is told once.
std::set<std::string, std::less<>>& Told() {
  static std::set<std::string, std::less<>> told;
  return told;
}

void ToFile(std::string_view line) {
  if (!logFile) return;
  std::fwrite(line.data(), 1, line.size(), logFile);
  std::fputc('\n', logFile);
  // Flushed per line, so the file is complete up to the last line if the program dies.
  std::fflush(logFile);
}
}  // namespace

void Log(std::string_view line) {
  // Quiet is tested first: a line silenced now is not marked as told and can still be printed
  // later.
  if (!quiet && Told().insert(std::string(line)).second) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  ToFile(line);
}

void LogDiagnostic(std::string_view line) { ToFile(line); }

bool SetLogFile(const std::string& path, bool append) {
  if (logFile) {
    // The old file closes before the new one opens, so a failed open leaves no file copy at all.
    std::fclose(logFile);
    logFile = nullptr;
  }
  if (path.empty()) return true;
  logFile = std::fopen(path.c_str(), append ? "a" : "w");
  if (!logFile) {
    Log("cannot open log file " + path);
    return false;
  }
  return true;
}

void SetLogQuiet(bool q) { quiet = q; }

}  // namespace engine
