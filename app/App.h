#pragma once

namespace tumbleberry {

// The whole program behind main(): parses the command line, picks the
// backends and runs the loop. Returns the process exit status.
int RunApp(int argc, char** argv);

}  // namespace tumbleberry
