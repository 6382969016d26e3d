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
// destroyed, so it is the only thing to keep beyond the current call.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* object);         // NOLINT(google-explicit-constructor)
  template <class U>
  Ref(const Ref<U>& other) : slot_(other.Slot()) {  // NOLINT(google-explicit-constructor)
    static_assert(std::is_convertible_v<U*, T*>);
  }

  T* Get() const { return slot_ && slot_->object ? static_cast<T*>(Downcast()) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsNull() const { return Get() == nullptr; }
  void Reset() { slot_.reset(); }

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
  T* Downcast() const;
  std::shared_ptr<detail::RefSlot> slot_;
};

}  // namespace Engine

#include "engine/core/Object.h"

namespace Engine {

template <class T>
Ref<T>::Ref(T* object) {
  if (object) slot_ = static_cast<const Object*>(object)->RefSlotHandle();
}

template <class T>
T* Ref<T>::Downcast() const {
  // Objects are created as their real type, so this cast is exact for a live object.
  return dynamic_cast<T*>(slot_->object);
}

}  // namespace Engine
