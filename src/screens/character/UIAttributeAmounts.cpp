/*
 * Shows attribute amounts in a joined text and in fixed texts per attribute. Each update binds the
 * parts, resets the fixed texts to zero and then writes the data over them. Line words each entry
 * by display type, so that type must be set before an update.
 */
#include "screens/character/UIAttributeAmounts.h"

#include "base/text/TranslationManager.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/CharacterDataCache.h"
#include "screens/character/AmountTexts.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/OwningCharacterCaches.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

std::string UIAttributeAmounts::Line(const Attribute& attribute, float amount) const {
  switch (displayType) {
    case DisplayType::Rate:
      // Rates are stored as fractions: 0.125 is shown as 12.50.
      return UiTexts::Format(TranslationManager::uiFormatAttributeRate,
                             {attribute.EntityName(), AmountTexts::Spaced(amount * 100, 2, isBonus)});
    case DisplayType::Requirement: {
      const CharacterDataCache* owning = OwningCharacterCaches();
      // Stays 0 without an owning character or without an entry for the attribute, so only a
      // requirement of 0 or less is then met.
      float current = 0;
      if (owning) {
        // The map's keys are non-const pointers; the cast serves the lookup and changes nothing.
        auto it = owning->Attributes().find(const_cast<Attribute*>(&attribute));
        if (it != owning->Attributes().end()) current = it->second;
      }
      // Having exactly the required amount is enough: 10 needed with 10 owned uses the normal
      // format.
      const std::string& format = amount <= current ? TranslationManager::uiFormatCurrentAttribute
                                                    : TranslationManager::uiFormatCurrentAttributeNotEnough;
      return UiTexts::Format(format,
                             {attribute.EntityName(), AmountTexts::Spaced(current, 0), AmountTexts::Spaced(amount, 0)});
    }
    case DisplayType::Simple:
    default:
      return UiTexts::Format(TranslationManager::uiFormatAttributeAmount,
                             {attribute.EntityName(), AmountTexts::Spaced(amount, 0, isBonus)});
  }
}

std::map<Attribute*, Engine::Ref<TextWrapper>>& UIAttributeAmounts::CacheTextAmounts() {
  // Built once, so pairs added to `textAmounts` later are not picked up.
  if (!cacheBuilt_) {
    cacheBuilt_ = true;
    cacheTextAmounts_ = AmountTexts::BuildCache(textAmounts, &UIAttributeTextPair::attribute);
    for (auto& [attribute, text] : cacheTextAmounts_) AmountTexts::Write(text.Get(), Line(*attribute, 0));
  }
  return cacheTextAmounts_;
}

void UIAttributeAmounts::UpdateData() {
  BindParts();
  auto& cache = CacheTextAmounts();
  // Attributes missing from the new data are not visited by WriteTable and would otherwise keep
  // the amounts of the previous data.
  for (auto& [attribute, text] : cache) AmountTexts::Write(text.Get(), Line(*attribute, 0));
  if (data_.empty()) {
    AmountTexts::HideJoined(uiTextAllAmounts.Get());
    return;
  }
  AmountTexts::WriteTable(
      data_, cache, uiTextAllAmounts.Get(), [this](const Attribute& a, float v) { return Line(a, v); },
      [](float v) { return v != 0; });
}

void UIAttributeAmounts::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

void UIAttributeAmounts::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  // The search starts at this object, so several amount views under one owner each find their own
  // "All".
  NamedChildren::Bind(uiTextAllAmounts, GetGameObject(), "All");
}

}  // namespace Varkendel
