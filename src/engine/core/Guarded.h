#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace Engine {

class Object;
namespace detail {

// One guarded call in progress on this thread; the innermost is the chain's head. An object
// that is freed during the call clears itself from every frame that names it, so the report
// still knows it is gone without the call holding a handle to it.
struct GuardFrame {
  const Object* object;
  bool hadObject;
  GuardFrame* outer;
};
inline constinit thread_local GuardFrame* innermostGuard = nullptr;

// Called by an object going away: the frames that name it forget it.
inline void ForgetGuardedObject(const Object* object) {
  for (GuardFrame* f = innermostGuard; f; f = f->outer)
    if (f->object == object) f->object = nullptr;
}

void ReportGuardedFailure(const GuardFrame& frame, std::string_view hook, const std::exception* error);
}  // namespace detail

// The one way the engine calls into game code (hooks, delayed calls, listeners, handlers): a
// throw is logged with the object and the hook, and the caller carries on with its frame. The
// object may be null (a listener of no object) and may be destroyed by the call itself.
// Returns false when the call threw.
template <class Fn>
bool Guarded(const Object* object, std::string_view hook, Fn&& fn) {
  // Listed across the call: the code may destroy its own object before it throws.
  detail::GuardFrame frame{object, object != nullptr, detail::innermostGuard};
  detail::innermostGuard = &frame;
  struct Unlist {
    detail::GuardFrame& frame;
    ~Unlist() { detail::innermostGuard = frame.outer; }
  } unlist{frame};
  try {
    std::forward<Fn>(fn)();
    return true;
  } catch (const std::exception& e) {
    detail::ReportGuardedFailure(frame, hook, &e);
  } catch (...) {
    detail::ReportGuardedFailure(frame, hook, nullptr);
  }
  return false;
}

}  // namespace Engine
