#pragma once

#include "definitions/world/NpcDialogRendering.h"
#include "engine/core/Ref.h"
#include "ui/kit/UISelectionEntry.h"

namespace Varkendel {

class TextWrapper;
class UINpcDialog;

using UINpcDialogMenuAction = NpcDialogMenuAction;

// One menu button of the NPC dialog window.
class UINpcDialogMenu : public UISelectionEntry<UINpcDialogMenuAction> {
 public:
  Engine::Ref<TextWrapper> uiTextTitle;
  Engine::Ref<UINpcDialog> uiNpcDialog;  // the window that made the row

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextTitle", uiTextTitle);
    v("uiNpcDialog", uiNpcDialog);
  }

  void UpdateData() override;
  // Sends the action's menu index as one byte, only while the owning character is alive.
  void OnClickMenu();

 protected:
  // The text left unset is the child "Label"; the button on the row sends the menu index.
  void Awake() override;

 private:
  void BindParts();
  bool partsBound_ = false;
};

}  // namespace Varkendel
