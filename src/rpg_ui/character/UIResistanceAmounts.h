#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/stats/GameDataDictionaries.h"
#include "engine/core/Ref.h"
#include "rpg_ui/character/AmountTextPairs.h"
#include "rpg_ui/kit/TextWrapper.h"
#include "rpg_ui/kit/UISelectionEntry.h"

namespace Varkendel {

// Resistances by element, as percentages with two decimals under the translated element name.
class UIResistanceAmounts : public UISelectionEntry<ResistanceDictionary> {
 public:
  Engine::Ref<TextWrapper> uiTextAllAmounts;
  std::vector<UIResistanceTextPair> textAmounts;
  bool isBonus = false;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextAllAmounts", uiTextAllAmounts);
    v("textAmounts", textAmounts);
    v("isBonus", isBonus);
  }

  void UpdateData() override;

 protected:
  // An unset joined text comes from the child "All".
  void Awake() override;
  // Once; a view set up before its first activation binds on its first update.
  void BindParts();
  bool partsBound_ = false;

 private:
  std::string Line(const DamageElement& element, float amount) const;
  std::map<DamageElement*, Engine::Ref<TextWrapper>>& CacheTextAmounts();
  bool cacheBuilt_ = false;
  std::map<DamageElement*, Engine::Ref<TextWrapper>> cacheTextAmounts_;
};

}  // namespace Varkendel
