/*
 * Gives scene objects their identity, memory and weak-handle slot. An id is taken at construction,
 * while the slot is made only when a handle first asks for one. ReleaseRefs cuts both the handles
 * and the guarded calls in progress on this thread from the object.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/Guarded.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallBlocks.h"

namespace Engine {
namespace {
std::atomic<int32_t> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId.fetch_add(1, std::memory_order_relaxed)) {}
Object::Object(std::string name) : Object() { name_ = std::move(name); }

// Runs after the derived destructors, so handles go null earlier only if ReleaseRefs was called
// first; calling it twice does no harm.
Object::~Object() { ReleaseRefs(); }

void Object::ReleaseRefs() {
  if (slot_) slot_->object = nullptr;
  detail::ForgetGuardedObject(this);
}

void* Object::operator new(std::size_t size) { return detail::AllocateSmall(size); }
void Object::operator delete(void* block, std::size_t size) noexcept { detail::FreeSmall(block, size); }
void* Object::operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
void Object::operator delete(void* block, std::size_t /*size*/, std::align_val_t alignment) noexcept {
  ::operator delete(block, alignment);
}

const std::shared_ptr<detail::RefSlot>& Object::RefSlotHandle() const {
  if (!slot_) {
    // One allocation holds slot and reference count, and outlives the object while handles remain.
    slot_ = std::allocate_shared<detail::RefSlot>(detail::SmallAllocator<detail::RefSlot>());
    slot_->object = const_cast<Object*>(this);
  }
  return slot_;
}

std::string Object::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && demangled ? demangled : mangled;
  // The demangler allocates with malloc; freeing null is fine.
  std::free(demangled);
  return out;
}

}  // namespace Engine
