#pragma once

#include "engine/core/Ref.h"
#include "screens/items/UIBaseOwningCharacterItem.h"
#include "ui/kit/TextWrapper.h"

namespace Varkendel {

class UIItemAmounts;

// What refining the tracked item to its next level needs and costs, and the refine request. The
// costs still show when the player cannot pay them (in the not-enough forms).
class UIRefineItem : public UIBaseOwningCharacterItem {
 public:
  Engine::Ref<UICharacterItem> uiRefiningItem;
  Engine::Ref<UIItemAmounts> uiRequireItemAmounts;
  Engine::Ref<TextWrapper> uiTextRequireGold, uiTextSuccessRate, uiTextRefiningLevel;

  template <class V>
  void Fields(V& v) {
    UIBaseOwningCharacterItem::Fields(v);
    v("uiRefiningItem", uiRefiningItem);
    v("uiRequireItemAmounts", uiRequireItemAmounts);
    v("uiTextRequireGold", uiTextRequireGold);
    v("uiTextSuccessRate", uiTextSuccessRate);
    v("uiTextRefiningLevel", uiTextRefiningLevel);
  }

  bool CanRefine() const { return canRefine_; }
  bool ReachedMaxLevel() const { return reachedMaxLevel_; }

  void OnUpdateCharacterItems() override;
  void OnClickRefine();

 protected:
  // Unset parts come from the children "RequireItems", "RequireGold", "SuccessRate" and
  // "RefiningLevel"; without an item picture the refining item is the picture.
  void Awake() override;

 private:
  bool canRefine_ = false;
  bool reachedMaxLevel_ = false;
};

}  // namespace Varkendel
