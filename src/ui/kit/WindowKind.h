#pragma once

#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/core/ComponentTypes.h"

namespace Varkendel {

// Registers one window component by class name, once. Every window component lists its fields:
// without them it would register without its copier and remapper, and copied rows would lose
// their references unnoticed.
template <class T>
void RegisterWindowKind(const char* name) {
  static_assert(Engine::HasFields<T>);
  if (!Engine::ComponentTypes::Find(name)) Engine::Content::RegisterComponent<T>(name);
}

}  // namespace Varkendel
