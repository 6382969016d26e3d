#pragma once

#include "engine/core/Ref.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UISelectionEntry.h"

class IEquipmentItem;

namespace Varkendel {

class UIAttributeAmounts;

// What an equipment item asks of its wearer: a level, a class and attribute amounts, each shown
// only when the item asks it (the attributes against the owning player's own).
class UIEquipmentItemRequirement : public UISelectionEntry<const IEquipmentItem*> {
 public:
  Engine::Ref<TextWrapper> uiTextRequireLevel, uiTextRequireClass;
  Engine::Ref<UIAttributeAmounts> uiRequireAttributeAmounts;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextRequireLevel", uiTextRequireLevel);
    v("uiTextRequireClass", uiTextRequireClass);
    v("uiRequireAttributeAmounts", uiRequireAttributeAmounts);
  }

  void UpdateData() override;

 protected:
  // Unset parts come from the children "Level", "Class" and "Attributes".
  void Awake() override;

 private:
  // Also on the first data: a view set before it first woke binds its parts then.
  void BindParts();
};

}  // namespace Varkendel
