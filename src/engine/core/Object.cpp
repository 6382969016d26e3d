#include "engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/Guarded.h"
#include "engine/core/Ref.h"

namespace Engine {
namespace {
std::atomic<int32_t> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId.fetch_add(1, std::memory_order_relaxed)) {}
Object::Object(std::string name) : Object() { name_ = std::move(name); }

Object::~Object() { ReleaseRefs(); }

void Object::ReleaseRefs() {
  if (slot_) slot_->object = nullptr;
  detail::ForgetGuardedObject(this);
}

const std::shared_ptr<detail::RefSlot>& Object::RefSlotHandle() const {
  if (!slot_) {
    slot_ = std::make_shared<detail::RefSlot>();
    slot_->object = const_cast<Object*>(this);
  }
  return slot_;
}

std::string Object::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  return out;
}

}  // namespace Engine
