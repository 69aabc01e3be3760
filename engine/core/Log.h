#pragma once
// Plain diagnostic lines, without levels, to standard error and optionally a file.
#include <string>
#include <string_view>

namespace engine {

// Writes one line to standard error and, when set, to the log file. Any thread-free caller.
void Log(std::string_view line);

// Also append every later line to `path`; an empty path stops the file copy.
// Returns false (and logs why) when the file cannot be opened.
bool SetLogFile(const std::string& path);

// Silences standard error (the file copy stays); tests that expect noisy paths use it.
void SetLogQuiet(bool quiet);

}  // namespace engine
