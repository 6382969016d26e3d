#pragma once

#include "data/world/NpcDialogRendering.h"
#include "engine/core/Ref.h"
#include "rpg_ui/character/UISelectionEntry.h"

namespace Varkendel {

class TextWrapper;
class UINpcDialog;

using UINpcDialogMenuAction = NpcDialogMenuAction;

// One menu button of the NPC dialog window.
class UINpcDialogMenu : public UISelectionEntry<UINpcDialogMenuAction> {
 public:
  Engine::Ref<TextWrapper> uiTextTitle;  // found below the row when not set
  Engine::Ref<UINpcDialog> uiNpcDialog;   // the window that made the row

  void UpdateData() override;
  // Sends the action's menu index as one byte, only while the owning character is alive.
  void OnClickMenu();
};

}  // namespace Varkendel
