#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class Object;

namespace detail {
// Shared between an object and the handles to it; the object clears it when it goes away.
struct RefSlot {
  Object* object = nullptr;
};
}  // namespace detail

// A weak handle to a scene object (or component). It reads as null once the object is
// destroyed, so it is the only thing to keep beyond the current call. The typed pointer is kept
// beside the shared slot, so reading the handle costs no type check: the slot says whether the
// object still lives, the pointer what it is.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* object);         // NOLINT(google-explicit-constructor)
  template <class U>
  Ref(const Ref<U>& other) : slot_(other.Slot()), object_(other.Get()) {  // NOLINT(google-explicit-constructor)
    static_assert(std::is_convertible_v<U*, T*>);
  }

  T* Get() const { return slot_ && slot_->object ? object_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsNull() const { return Get() == nullptr; }
  void Reset() {
    slot_.reset();
    object_ = nullptr;
  }

  // Two handles are equal when they name the same object, or both are null.
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const void*>(RawObject()) == static_cast<const void*>(o.RawObject());
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

  const std::shared_ptr<detail::RefSlot>& Slot() const { return slot_; }
  Object* RawObject() const { return slot_ ? slot_->object : nullptr; }

 private:
  std::shared_ptr<detail::RefSlot> slot_;
  T* object_ = nullptr;  // valid only while the slot holds its object
};

}  // namespace Engine

#include "engine/core/Object.h"

namespace Engine {

template <class T>
Ref<T>::Ref(T* object) : object_(object) {
  if (object) slot_ = static_cast<const Object*>(object)->RefSlotHandle();
}

}  // namespace Engine
