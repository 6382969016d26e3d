#pragma once

#include <exception>
#include <memory>
#include <string_view>
#include <utility>

namespace Engine {

class Object;
namespace detail {
struct RefSlot;
void ReportGuardedFailure(const std::shared_ptr<RefSlot>& object, std::string_view hook, const std::exception* error);
std::shared_ptr<RefSlot> GuardSlot(const Object* object);
}  // namespace detail

// The one way the engine calls into game code (hooks, delayed calls, listeners, handlers): a
// throw is logged with the object and the hook, and the caller carries on with its frame. The
// object may be null (a listener of no object) and may be destroyed by the call itself.
// Returns false when the call threw.
template <class Fn>
bool Guarded(const Object* object, std::string_view hook, Fn&& fn) {
  // Held across the call: the code may destroy its own object before it throws.
  const std::shared_ptr<detail::RefSlot> slot = detail::GuardSlot(object);
  try {
    std::forward<Fn>(fn)();
    return true;
  } catch (const std::exception& e) {
    detail::ReportGuardedFailure(slot, hook, &e);
  } catch (...) {
    detail::ReportGuardedFailure(slot, hook, nullptr);
  }
  return false;
}

}  // namespace Engine
