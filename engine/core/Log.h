#pragma once
// Plain lines without levels. A problem the player may need to know of goes
// to standard error (each distinct line once) and to the log file; a
// diagnostic (what the game is doing) goes to the log file only.
#include <string>
#include <string_view>

namespace engine {

// A problem: to standard error the first time this exact line comes, and to
// the log file every time. Main thread.
void Log(std::string_view line);

// A diagnostic: to the log file only, nothing when there is none. Main thread.
void LogDiagnostic(std::string_view line);

// Also append every later line to `path` (or, with `append` false, start it
// afresh); an empty path stops the file copy. Returns false (and logs why)
// when the file cannot be opened.
bool SetLogFile(const std::string& path, bool append = true);

// Silences standard error (the file copy stays); tests that expect noisy paths use it.
void SetLogQuiet(bool quiet);

}  // namespace engine
