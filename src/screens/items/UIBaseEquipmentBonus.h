#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "screens/character/NamedChildren.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UISelectionEntry.h"

struct EquipmentBonus;

namespace Varkendel {

// The lines of one equipment bonus joined by "\n": stats, stat rates, attributes, attribute
// rates, resistances, damages, armours and skill levels, empty parts left out. Bonus numbers carry
// a "+" when not negative and keep their "," grouping.
std::string EquipmentBonusText(const EquipmentBonus& bonus);

// A view of equipment bonuses (a set's effects, an item's sockets) in one text.
template <class T>
class UIBaseEquipmentBonus : public UISelectionEntry<T> {
 public:
  Engine::Ref<TextWrapper> uiTextAllBonus;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry<T>::Fields(v);
    v("uiTextAllBonus", uiTextAllBonus);
  }

  std::string GetEquipmentBonusText(const EquipmentBonus& bonus) const { return EquipmentBonusText(bonus); }

 protected:
  // Shows `all` in the bonus text, whose object is active only when it is not empty.
  void ShowAllBonus(const std::string& all) {
    // A view set before it first woke binds its child "All" now.
    if (!uiTextAllBonus.Get()) NamedChildren::Bind(uiTextAllBonus, this->GetGameObject(), "All");
    TextWrapper* text = uiTextAllBonus.Get();
    if (!text) return;
    text->GetGameObject().SetActive(!all.empty());
    text->SetText(all);
  }
};

}  // namespace Varkendel
