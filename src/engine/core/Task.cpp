/*
 * Hands coroutines that await a frame or a delay to the current world's Tasks(), and logs the
 * error of a forgotten task, rethrowing it to tell cancellation from failure.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

void NextFrame::await_suspend(std::coroutine_handle<> h) const { World::Current().Tasks().ResumeNextFrame(h); }

void Delay::await_suspend(std::coroutine_handle<> h) const {
  // Divided as double, so 200 ms becomes 0.2 s rather than 0.
  World::Current().Tasks().ResumeAfter(h, static_cast<double>(milliseconds) / 1000.0, cancel);
}

namespace detail {
void LogForgottenTaskError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceled&) {
    // A canceled task that nobody awaits ended as asked.
  } catch (const std::exception& e) {
    Log::Exception(std::string("Task failed: ") + e.what());
  } catch (...) {
    Log::Exception("Task failed with an unknown exception");
  }
}
}  // namespace detail

}  // namespace Engine
