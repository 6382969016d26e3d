#include "rpg_ui/character/UIResistanceAmounts.h"

#include "data/stats/DamageElement.h"
#include "rpg_ui/character/AmountTexts.h"
#include "rpg_ui/character/NamedChildren.h"
#include "rpg_ui/kit/UiTexts.h"
#include "screens/framework/TranslationManager.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

std::string UIResistanceAmounts::Line(const DamageElement& element, float amount) const {
  return UiTexts::Format(
      TranslationManager::uiFormatResistanceAmount,
      {TranslationManager::GetTranslation(element.EntityName()), AmountTexts::Spaced(amount * 100, 2, isBonus)});
}

std::map<DamageElement*, Engine::Ref<TextWrapper>>& UIResistanceAmounts::CacheTextAmounts() {
  if (!cacheBuilt_) {
    cacheBuilt_ = true;
    cacheTextAmounts_ =
        AmountTexts::BuildCache(textAmounts, &UIResistanceTextPair::damageElement, AmountTexts::DefaultDamageElement());
    for (auto& [element, text] : cacheTextAmounts_) AmountTexts::Write(text.Get(), Line(*element, 0));
  }
  return cacheTextAmounts_;
}

void UIResistanceAmounts::UpdateData() {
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

void UIResistanceAmounts::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

void UIResistanceAmounts::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  NamedChildren::Bind(uiTextAllAmounts, GetGameObject(), "All");
}

}  // namespace Varkendel
