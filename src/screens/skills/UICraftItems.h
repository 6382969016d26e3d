#pragma once

#include <vector>

#include "definitions/items/ItemCraft.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "screens/character/UICraftItem.h"
#include "screens/character/UICraftItemSelectionManager.h"
#include "screens/hud/IStorageWindow.h"
#include "ui/kit/UIList.h"
#include "ui/kit/UiPanelBase.h"

namespace Engine {
class GameObject;
}

namespace Varkendel {

class BaseGameEntity;

// The recipe list: a workbench's recipes or those of the owning character's craft skills, with
// the detail view of the selected one. A rebuild selects the entry at the same position again.
class UICraftItems : public UiPanelBase, public IWorkbenchCraftWindow {
 public:
  Engine::Ref<UICraftItem> uiCraftItemDialog;
  Engine::Ref<UICraftItem> uiCraftItemPrefab;
  Engine::Ref<Engine::Transform> uiCraftItemContainer;

  template <class V>
  void Fields(V& v) {
    UiPanelBase::Fields(v);
    v("uiCraftItemDialog", uiCraftItemDialog);
    v("uiCraftItemPrefab", uiCraftItemPrefab);
    v("uiCraftItemContainer", uiCraftItemContainer);
  }

  CrafterType GetCrafterType() const { return crafterType_; }
  Engine::GameObject* TargetEntity() const { return targetEntity_.Get(); }

  // Fills the list for the crafter (an NPC's is left as it is), then shows the panel.
  using UiPanelBase::Show;
  void Show(CrafterType crafterType, Engine::GameObject* targetEntity);
  void ShowForWorkbench(BaseGameEntity* workbench) override;
  void UpdateData(const std::vector<ItemCraft>& itemCrafts);
  UIList* CacheItemList();
  UICraftItemSelectionManager* CacheItemSelectionManager();

 protected:
  void Awake() override;
  void BindParts();
  bool partsBound_ = false;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSelect(UICraftItem* entry);
  void OnDeselect();
  void AddCloseListener();
  void RemoveCloseListener();

  CrafterType crafterType_ = CrafterType::Character;
  Engine::Ref<Engine::GameObject> targetEntity_;
  Engine::Ref<UIList> cacheItemList_;
  uint64_t selectHandle_ = 0, deselectHandle_ = 0, closeHandle_ = 0;
};

}  // namespace Varkendel
