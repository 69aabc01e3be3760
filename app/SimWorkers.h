#pragma once
// Plays independent numbered jobs in worker processes and hands their results
// back in number order, as one process would. Processes, not threads: the
// engine and the game keep process-wide state (the random source, the
// managers' instances), so each worker owns the whole world of its matches.
#include <functional>
#include <string>

namespace tumbleberry {

class SimWorkers {
 public:
  // Runs job(i) for i in [0, count) on `workers` processes, each taking the
  // next job not yet taken when it is done with one, and calls
  // deliver(i, result) in the parent for i = 0, 1, ... as soon as every
  // earlier result has come. A job's result must not depend on the jobs its
  // process played before it. Returns false with `error` naming the worker
  // and the job it left undone when a worker could not be started or stopped
  // before finishing (a crash, an exit status other than 0); the results
  // before the first missing one are still delivered.
  static bool Run(int workers, int count, const std::function<std::string(int)>& job,
                  const std::function<void(int, const std::string&)>& deliver, std::string& error);
};

}  // namespace tumbleberry
