#pragma once

#include <map>
#include <string>
#include <vector>

#include "definitions/stats/GameDataDictionaries.h"
#include "engine/core/Ref.h"
#include "screens/character/AmountTextPairs.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UISelectionEntry.h"

namespace Varkendel {

// The damage ranges of a table by element: one line per non-zero range, the summed range and
// a fixed text per chosen element. The owner sets `isBonus` before the data.
class UIDamageElementAmounts : public UISelectionEntry<DamageDictionary> {
 public:
  Engine::Ref<TextWrapper> uiTextAllDamages;
  Engine::Ref<TextWrapper> uiTextSumDamage;
  std::vector<UIDamageElementTextPair> textDamages;
  bool isBonus = false;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextAllDamages", uiTextAllDamages);
    v("uiTextSumDamage", uiTextSumDamage);
    v("textDamages", textDamages);
    v("isBonus", isBonus);
  }

  void UpdateData() override;

 protected:
  // An unset joined text comes from the child "All" (and the sum from "Sum").
  void Awake() override;
  // Once; a view set up before its first activation binds on its first update.
  void BindParts();
  bool partsBound_ = false;

 private:
  std::string Line(const DamageElement& element, const MinMaxFloat& amount) const;
  std::map<DamageElement*, Engine::Ref<TextWrapper>>& CacheTextDamages();
  bool cacheBuilt_ = false;
  std::map<DamageElement*, Engine::Ref<TextWrapper>> cacheTextDamages_;
};

}  // namespace Varkendel
