/*
 * Writes damage ranges per element into their own texts, a joined text and a sum text. The
 * element-to-text map is built on first use and kept. Each update first resets the element texts
 * and the sum to zero lines, then writes the amounts present in the data, so the order of these
 * steps decides what an element missing from the data shows.
 */
#include "screens/character/UIDamageElementAmounts.h"

#include "base/text/TranslationManager.h"
#include "definitions/stats/DamageElement.h"
#include "definitions/stats/GameDataHelpers.h"
#include "screens/character/AmountTexts.h"
#include "screens/character/NamedChildren.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

std::map<DamageElement*, Engine::Ref<TextWrapper>>& UIDamageElementAmounts::CacheTextDamages() {
  // A separate flag marks the build, so a map that turned out empty is not built again on each
  // call.
  if (!cacheBuilt_) {
    cacheBuilt_ = true;
    cacheTextDamages_ = AmountTexts::BuildCache(textDamages, &UIDamageElementTextPair::damageElement,
                                                AmountTexts::DefaultDamageElement());
    for (auto& [element, text] : cacheTextDamages_) AmountTexts::Write(text.Get(), Line(*element, {}));
  }
  return cacheTextDamages_;
}

// The bonus format applies to the minimum only; the maximum is written the same way in both modes.
std::string UIDamageElementAmounts::Line(const DamageElement& element, const MinMaxFloat& amount) const {
  const std::string min = isBonus ? AmountTexts::BonusN0(amount.min) : AmountTexts::Spaced(amount.min, 0);
  return UiTexts::Format(TranslationManager::uiFormatDamageWithElemental,
                         {element.EntityName(), min, AmountTexts::Spaced(amount.max, 0)});
}

void UIDamageElementAmounts::UpdateData() {
  BindParts();
  auto& cache = CacheTextDamages();
  // Back to zero before the new amounts: an element that had 5 to 8 in the last data and is absent
  // now would otherwise still show them.
  for (auto& [element, text] : cache) AmountTexts::Write(text.Get(), Line(*element, {}));
  // Same rule as for a single element: `isBonus` changes only how the minimum is written.
  const auto sumLine = [this](const MinMaxFloat& sum) {
    const std::string min = isBonus ? AmountTexts::BonusN0(sum.min) : AmountTexts::Spaced(sum.min, 0);
    return UiTexts::Format(TranslationManager::uiFormatDamageAmount, {min, AmountTexts::Spaced(sum.max, 0)});
  };
  AmountTexts::Write(uiTextSumDamage.Get(), sumLine({}));
  if (data_.empty()) {
    // With no data the joined text is hidden, while the element texts and the sum keep the zero
    // lines just written.
    AmountTexts::HideJoined(uiTextAllDamages.Get());
    return;
  }
  // The last argument tells which amounts count as non-zero: a range of 0 to 4 passes because one
  // end is enough, and 0 to 0 does not.
  AmountTexts::WriteTable(
      data_, cache, uiTextAllDamages.Get(),
      [this](const DamageElement& element, const MinMaxFloat& amount) { return Line(element, amount); },
      [](const MinMaxFloat& amount) { return amount.min != 0 || amount.max != 0; });
  // Replaces the zero line written above with the total over the whole table.
  AmountTexts::Write(uiTextSumDamage.Get(), sumLine(GameDataHelpers::GetSumDamages(data_)));
}

void UIDamageElementAmounts::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

void UIDamageElementAmounts::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  NamedChildren::Bind(uiTextAllDamages, GetGameObject(), "All");
  NamedChildren::Bind(uiTextSumDamage, GetGameObject(), "Sum");
}

}  // namespace Varkendel
