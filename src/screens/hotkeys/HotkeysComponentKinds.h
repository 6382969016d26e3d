#pragma once

namespace Varkendel {

// Registers the hotkey bar's components by class name with their authored fields (the slots,
// their drop, drag and aim handlers, the bar and the assigner). Repeat calls do nothing.
void RegisterHotkeysComponentKinds();

}  // namespace Varkendel
