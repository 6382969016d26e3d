#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

// Original -> copy for every object of a copied tree (game objects, transforms, components).
// A copy's references into its original tree are pointed at the copy's own objects with it;
// anything not in the map (other templates, records, scene objects) is left as it is.
// The originals' slots are gathered once per tree; each copy brings its own objects by slot.
class RefRemap {
 public:
  using Slots = std::unordered_map<const Object*, uint32_t>;

  RefRemap(const Slots& slots, std::span<Object* const> copies) : slots_(slots), copies_(copies) {}

  // The copy of `original`, or null when it is not part of the copied tree.
  Object* Find(const Object* original) const {
    auto it = slots_.find(original);
    return it == slots_.end() || it->second >= copies_.size() ? nullptr : copies_[it->second];
  }

  // `p`'s counterpart in the copy when it is in the tree, else `p` itself.
  template <class T>
  T* Map(T* p) const {
    static_assert(std::is_base_of_v<Object, std::remove_cv_t<T>>);
    if (!p) return p;
    Object* copy = Find(static_cast<const Object*>(p));
    if (!copy) return p;
    // The copy is made as the original's type, so the cast holds; stay put if it ever does not.
    auto* cast = dynamic_cast<std::remove_cv_t<T>*>(copy);
    return cast ? cast : p;
  }

  template <class T>
  void Apply(T*& p) const {
    p = Map(p);
  }
  template <class T>
  void Apply(Ref<T>& ref) const {
    Object* raw = ref.RawObject();
    if (!raw) return;
    Object* copy = Find(raw);
    if (!copy) return;
    if (auto* cast = dynamic_cast<T*>(copy)) ref = Ref<T>(cast);
  }

  size_t Size() const { return slots_.size(); }

 private:
  const Slots& slots_;
  std::span<Object* const> copies_;
};

}  // namespace Engine
