/*
 * Turns damage inflictions into percentage lines, one per element text plus a joined text of the
 * non-zero ones. UpdateData fetches the element-to-text map, which is built once, and writes it
 * through Line, with zeros when the table is empty.
 */
#include "screens/character/UIDamageElementInflictions.h"

#include "base/text/TranslationManager.h"
#include "definitions/stats/DamageElement.h"
#include "screens/character/AmountTexts.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

// The default element is recognised by address, so a copy of it would get the elemental format.
std::string UIDamageElementInflictions::Line(const DamageElement& element, float infliction) {
  const std::string& format = &element == AmountTexts::DefaultDamageElement()
                                  ? TranslationManager::uiFormatDamageInfliction
                                  : TranslationManager::uiFormatDamageInflictionAsElemental;
  // Inflictions are stored as fractions: 0.25 is written as 25.
  return UiTexts::Format(format, {element.EntityName(), AmountTexts::Spaced(infliction * 100, 0)});
}

std::map<DamageElement*, Engine::Ref<TextWrapper>>& UIDamageElementInflictions::CacheTextInflictions() {
  if (!cacheBuilt_) {
    // A flag marks the build, since an empty map can be a finished one; later changes to
    // textInflictions are not picked up.
    cacheBuilt_ = true;
    cacheTextInflictions_ = AmountTexts::BuildCache(textInflictions, &UIDamageElementTextPair::damageElement,
                                                    AmountTexts::DefaultDamageElement());
    // A new cache starts with the elemental form of every key, the default element's included.
    for (auto& [element, text] : cacheTextInflictions_) {
      AmountTexts::Write(text.Get(), UiTexts::Format(TranslationManager::uiFormatDamageInflictionAsElemental,
                                                     {element->EntityName(), AmountTexts::Spaced(0, 0)}));
    }
  }
  return cacheTextInflictions_;
}

void UIDamageElementInflictions::UpdateData() {
  auto& cache = CacheTextInflictions();
  if (data_.empty()) {
    // Line gives the default element its plain form here, unlike the first fill.
    for (auto& [element, text] : cache) AmountTexts::Write(text.Get(), Line(*element, 0));
    AmountTexts::HideJoined(uiTextAllInflictions.Get());
    return;
  }
  AmountTexts::WriteTable(
      data_, cache, uiTextAllInflictions.Get(), [](const DamageElement& e, float v) { return Line(e, v); },
      [](float v) { return v != 0; });
}

}  // namespace Varkendel
