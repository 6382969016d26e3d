#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "screens/character/SelectionDetailDialog.h"
#include "screens/character/UICharacterSummon.h"
#include "screens/character/UICharacterSummonSelectionManager.h"
#include "ui/kit/UIList.h"
#include "ui/kit/UiPanelBase.h"

class ICharacterData;

namespace Varkendel {

class BasePlayerCharacterEntity;

// The owning character's summons: pets first, the summons of one skill grouped into one card,
// and the detail dialog of the selected card. It rebuilds when the summon list changes and keeps
// the selection by object id.
class UICharacterSummons : public UiPanelBase {
 public:
  Engine::Ref<UICharacterSummon> uiSummonDialog;
  Engine::Ref<UICharacterSummon> uiCharacterSummonPrefab;
  Engine::Ref<Engine::Transform> uiCharacterSummonContainer;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("uiSummonDialog", uiSummonDialog);
    v("uiCharacterSummonPrefab", uiCharacterSummonPrefab);
    v("uiCharacterSummonContainer", uiCharacterSummonContainer);
  }

  const ICharacterData* Character() const { return character_; }

  // Rebuilds the list for `character`, which the caller keeps alive while it is shown.
  void UpdateData(const ICharacterData& character);
  void UpdateOwningCharacterData();
  void OnSummonsOperation() { UpdateOwningCharacterData(); }
  UIList* CacheSummonList();
  UICharacterSummonSelectionManager* CacheSummonSelectionManager();

 protected:
  void Awake() override;
  // Once; a view set up before its first activation binds on its first update.
  void BindParts();
  bool partsBound_ = false;
  void OnEnable() override { OnActivate(); }
  void OnDisable() override { OnDeactivate(); }
  void OnDestroy() override { Unsubscribe(); }
  virtual void OnActivate();
  virtual void OnDeactivate();

 private:
  void Unsubscribe();

  const ICharacterData* character_ = nullptr;
  Engine::Ref<UIList> cacheSummonList_;
  SelectionDetailDialog<UICharacterSummon, UICharacterSummonSelectionManager> dialog_;
  Engine::Ref<BasePlayerCharacterEntity> subscribed_;
  uint64_t summonsHandle_ = 0;
};

}  // namespace Varkendel
