#pragma once

namespace Engine {

// Registers the UI components by name, so templates can create and copy them. Safe to call
// more than once.
void RegisterUiComponentTypes();

}  // namespace Engine
