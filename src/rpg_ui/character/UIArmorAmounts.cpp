#include "rpg_ui/character/UIArmorAmounts.h"

#include "data/stats/DamageElement.h"
#include "rpg_ui/character/AmountTexts.h"
#include "rpg_ui/character/NamedChildren.h"
#include "rpg_ui/kit/UiTexts.h"
#include "screens/framework/TranslationManager.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

std::string UIArmorAmounts::Line(const DamageElement& element, float amount) const {
  return UiTexts::Format(
      TranslationManager::uiFormatArmorAmount,
      {TranslationManager::GetTranslation(element.EntityName()), AmountTexts::Spaced(amount, 0, isBonus)});
}

std::map<DamageElement*, Engine::Ref<TextWrapper>>& UIArmorAmounts::CacheTextAmounts() {
  if (!cacheBuilt_) {
    cacheBuilt_ = true;
    cacheTextAmounts_ =
        AmountTexts::BuildCache(textAmounts, &UIArmorTextPair::damageElement, AmountTexts::DefaultDamageElement());
    for (auto& [element, text] : cacheTextAmounts_) AmountTexts::Write(text.Get(), Line(*element, 0));
  }
  return cacheTextAmounts_;
}

void UIArmorAmounts::UpdateData() {
  BindParts();
  auto& cache = CacheTextAmounts();
  for (auto& [element, text] : cache) AmountTexts::Write(text.Get(), Line(*element, 0));
  if (data_.empty()) {
    AmountTexts::HideJoined(uiTextAllAmounts.Get());
    return;
  }
  AmountTexts::WriteTable(
      data_, cache, uiTextAllAmounts.Get(), [this](const DamageElement& e, float v) { return Line(e, v); },
      [](float v) { return v != 0; });
}

void UIArmorAmounts::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

void UIArmorAmounts::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  NamedChildren::Bind(uiTextAllAmounts, GetGameObject(), "All");
}

}  // namespace Varkendel
