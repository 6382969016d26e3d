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

// The damage inflictions of a table by element. Texts of elements the data lacks keep their
// last line while there is data; they are reset only when the data is empty.
class UIDamageElementInflictions : public UISelectionEntry<DamageInflictionDictionary> {
 public:
  Engine::Ref<TextWrapper> uiTextAllInflictions;
  std::vector<UIDamageElementTextPair> textInflictions;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry::Fields(v);
    v("uiTextAllInflictions", uiTextAllInflictions);
    v("textInflictions", textInflictions);
  }

  void UpdateData() override;
  // The line of one element (the plain form for the default element).
  static std::string Line(const DamageElement& element, float infliction);

 private:
  std::map<DamageElement*, Engine::Ref<TextWrapper>>& CacheTextInflictions();
  bool cacheBuilt_ = false;
  std::map<DamageElement*, Engine::Ref<TextWrapper>> cacheTextInflictions_;
};

}  // namespace Varkendel
