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

// Registers the window kit's components by class name with their authored fields (wrappers,
// registers, the pooled list, the dialogs and their service, the screen history and the small
// interface components), so templates can carry them. Repeat calls do nothing.
void RegisterKitComponentKinds();

}  // namespace Varkendel
