#pragma once

#include <cstddef>
#include <typeinfo>

namespace Varkendel {

// One capability (ModelCapabilities.h) of an entity's model, for a frame hook that asks it of
// every entity each frame. Where the capability sits in a model is the same for every model of
// one kind, so the cast is done once per kind in a row and the place it found is reused; a
// model of another kind is cast again.
template <class Capability, class Model>
Capability* CapabilityOf(Model* model) {
  if (!model) return nullptr;
  struct Seen {
    const std::type_info* kind = nullptr;
    bool has = false;
    std::ptrdiff_t offset = 0;
  };
  thread_local Seen seen;
  const std::type_info* kind = &typeid(*model);
  auto* base = static_cast<char*>(dynamic_cast<void*>(model));
  if (kind != seen.kind) {
    Capability* found = dynamic_cast<Capability*>(model);
    seen = {kind, found != nullptr, found ? static_cast<char*>(static_cast<void*>(found)) - base : 0};
  }
  return seen.has ? static_cast<Capability*>(static_cast<void*>(base + seen.offset)) : nullptr;
}

}  // namespace Varkendel
