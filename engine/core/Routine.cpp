#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // Game logic raises no errors of its own; an exception here is a fault.
  try {
    throw;
  } catch (const std::exception& e) {
    Log(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log("routine failed");
  }
  std::terminate();
}

void WaitAwaiter::await_suspend(Routine::Handle h) { h.promise().wait = std::move(cond); }

}  // namespace engine
