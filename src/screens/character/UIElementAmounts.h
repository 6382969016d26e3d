#pragma once

#include <map>
#include <string>
#include <vector>

#include "definitions/stats/DamageElement.h"
#include "engine/core/Ref.h"
#include "screens/character/AmountTexts.h"
#include "screens/character/NamedChildren.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UISelectionEntry.h"

namespace Varkendel {

// A table of amounts by damage element: a text per element (every listed element's line shown
// at zero until it has an amount) and the joined text of the non-zero ones. The leaves say how
// one line reads.
template <class Dictionary, class TextPair>
class UIElementAmounts : public UISelectionEntry<Dictionary> {
 public:
  Engine::Ref<TextWrapper> uiTextAllAmounts;
  std::vector<TextPair> textAmounts;
  bool isBonus = false;

  template <class V>
  void Fields(V& v) {
    UISelectionEntry<Dictionary>::Fields(v);
    v("uiTextAllAmounts", uiTextAllAmounts);
    v("textAmounts", textAmounts);
    v("isBonus", isBonus);
  }

  void UpdateData() override {
    BindParts();
    auto& cache = CacheTextAmounts();
    for (auto& [element, text] : cache) AmountTexts::Write(text.Get(), Line(*element, 0));
    if (this->data_.empty()) {
      AmountTexts::HideJoined(uiTextAllAmounts.Get());
      return;
    }
    AmountTexts::WriteTable(
        this->data_, cache, uiTextAllAmounts.Get(), [this](const DamageElement& e, float v) { return Line(e, v); },
        [](float v) { return v != 0; });
  }

 protected:
  // An unset joined text comes from the child "All".
  void Awake() override {
    UISelectionEntry<Dictionary>::Awake();
    BindParts();
  }
  // Once; a view set up before its first activation binds on its first update.
  void BindParts() {
    if (partsBound_) return;
    partsBound_ = true;
    NamedChildren::Bind(uiTextAllAmounts, this->GetGameObject(), "All");
  }
  virtual std::string Line(const DamageElement& element, float amount) const = 0;

 private:
  std::map<DamageElement*, Engine::Ref<TextWrapper>>& CacheTextAmounts() {
    if (!cacheBuilt_) {
      cacheBuilt_ = true;
      cacheTextAmounts_ =
          AmountTexts::BuildCache(textAmounts, &TextPair::damageElement, AmountTexts::DefaultDamageElement());
      for (auto& [element, text] : cacheTextAmounts_) AmountTexts::Write(text.Get(), Line(*element, 0));
    }
    return cacheTextAmounts_;
  }

  bool partsBound_ = false;
  bool cacheBuilt_ = false;
  std::map<DamageElement*, Engine::Ref<TextWrapper>> cacheTextAmounts_;
};

}  // namespace Varkendel
