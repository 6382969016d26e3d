#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

namespace Engine {

namespace detail {
struct RefSlot;
}

// Base of everything a scene holds (game objects and components).
class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int32_t InstanceId() const { return instanceId_; }

  // The slot that Ref<T> handles share; cleared when the object is freed.
  const std::shared_ptr<detail::RefSlot>& RefSlotHandle() const;

  // The most derived type's name as the platform reports it (demangled).
  std::string TypeName() const;

  // Makes every Ref to this object read as null from now on. For the engine's destruction
  // code: the object is going away.
  void ReleaseRefs();

  // Scene objects are made and freed by the hundred each frame: their memory comes from small
  // per-size free lists (detail::AllocateSmall) before the global heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size) noexcept;
  static void* operator new(std::size_t size, std::align_val_t alignment);
  static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept;

 protected:
  Object();
  explicit Object(std::string name);

 private:
  std::string name_;
  int32_t instanceId_;
  mutable std::shared_ptr<detail::RefSlot> slot_;
};

}  // namespace Engine
