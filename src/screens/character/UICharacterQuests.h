#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "screens/character/SelectionDetailDialog.h"
#include "screens/character/UICharacterQuest.h"
#include "screens/character/UICharacterQuestSelectionManager.h"
#include "ui/kit/UIList.h"
#include "ui/kit/UiPanelBase.h"

class IPlayerCharacterData;

namespace Varkendel {

class BasePlayerCharacterEntity;

// The quest log: one entry per quest record of a player character, with the detail view of the
// selected one. Records of quests no longer registered are left out, and complete ones too while
// `HideCompleteQuest` is set. A rebuild keeps the selection by the quest's data id.
class UICharacterQuests : public UiPanelBase {
 public:
  Engine::Ref<UICharacterQuest> uiQuestDialog;
  Engine::Ref<UICharacterQuest> uiCharacterQuestPrefab;
  Engine::Ref<Engine::Transform> uiCharacterQuestContainer;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("uiQuestDialog", uiQuestDialog);
    v("uiCharacterQuestPrefab", uiCharacterQuestPrefab);
    v("uiCharacterQuestContainer", uiCharacterQuestContainer);
    v("hideCompleteQuest", hideCompleteQuest_);
  }

  const IPlayerCharacterData* Character() const { return character_; }
  bool HideCompleteQuest() const { return hideCompleteQuest_; }
  // A different value rebuilds the list for the shown character at once.
  void SetHideCompleteQuest(bool hide);

  // Rebuilds the list for `character` (none hides every entry).
  void UpdateData(const IPlayerCharacterData* character);
  void UpdateOwningCharacterData();
  UIList* CacheQuestList();
  UICharacterQuestSelectionManager* CacheQuestSelectionManager();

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
  void Unsubscribe();

  bool hideCompleteQuest_ = false;
  const IPlayerCharacterData* character_ = nullptr;
  Engine::Ref<UIList> cacheQuestList_;
  SelectionDetailDialog<UICharacterQuest, UICharacterQuestSelectionManager> dialog_;
  Engine::Ref<BasePlayerCharacterEntity> subscribed_;
  uint64_t questsHandle_ = 0;
};

}  // namespace Varkendel
