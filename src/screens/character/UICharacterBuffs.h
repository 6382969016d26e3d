#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "screens/character/SelectionDetailDialog.h"
#include "screens/character/UICharacterBuff.h"
#include "screens/character/UICharacterBuffSelectionManager.h"
#include "ui/kit/UIList.h"
#include "ui/kit/UiPanelBase.h"

class ICharacterData;

namespace Varkendel {

// The buffs of one character, one card per buff with time left, and the detail dialog of the
// selected card. A rebuild keeps the selection by the buff's key.
class UICharacterBuffs : public UiPanelBase {
 public:
  Engine::Ref<UICharacterBuff> uiBuffDialog;
  Engine::Ref<UICharacterBuff> uiCharacterBuffPrefab;
  Engine::Ref<Engine::Transform> uiCharacterBuffContainer;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("uiBuffDialog", uiBuffDialog);
    v("uiCharacterBuffPrefab", uiCharacterBuffPrefab);
    v("uiCharacterBuffContainer", uiCharacterBuffContainer);
  }

  // The shown character; the sheet that drives the list keeps it alive while it shows it.
  const ICharacterData* Character() const { return character_; }
  void SetCharacter(const ICharacterData* character) { character_ = character; }

  // Rebuilds the list for `character` (none hides every card).
  void UpdateData(const ICharacterData* character);
  UIList* CacheBuffList();
  UICharacterBuffSelectionManager* CacheBuffSelectionManager();

 protected:
  void Awake() override;
  // Once; a view set up before its first activation binds on its first update.
  void BindParts();
  bool partsBound_ = false;
  void OnEnable() override { OnActivate(); }
  void OnDisable() override { OnDeactivate(); }
  virtual void OnActivate();
  virtual void OnDeactivate();

 private:
  const ICharacterData* character_ = nullptr;
  Engine::Ref<UIList> cacheBuffList_;
  SelectionDetailDialog<UICharacterBuff, UICharacterBuffSelectionManager> dialog_;
};

}  // namespace Varkendel
