/*
 * Turns an equipment bonus into display text. Each part is formatted into lines in a fixed order,
 * lines that come out empty are dropped, and the rest are joined into one string. Zero amounts are
 * skipped, so a bonus without effects gives an empty string, which the view uses to hide its text
 * object.
 */
#include "screens/items/UIBaseEquipmentBonus.h"

#include <vector>

#include "base/text/TranslationManager.h"
#include "definitions/items/EquipmentBonus.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/DamageElement.h"
#include "screens/character/AmountTexts.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

namespace {

// An entry without an element takes the default element's name. The title is empty only if there
// is no default either or the name itself is empty.
std::string ElementTitle(const DamageElement* element) {
  if (!element) element = AmountTexts::DefaultDamageElement();
  return element ? element->EntityName() : std::string();
}

}  // namespace

std::string EquipmentBonusText(const EquipmentBonus& bonus) {
  std::vector<std::string> lines;
  // Dropping empty lines here keeps blank rows out of the result, for example when the character
  // has no stat bonus.
  auto add = [&lines](std::string line) {
    if (!line.empty()) lines.push_back(std::move(line));
  };
  // The flat stats and the rates use the same function; the first flag is what tells the two
  // apart.
  add(CharacterStats::GetText(bonus.stats, false, true));
  add(CharacterStats::GetText(bonus.statsRate, true, true));
  for (const AttributeAmount& a : bonus.attributes)
    if (a.attribute && a.amount != 0)
      add(UiTexts::Format(TranslationManager::uiFormatAttributeRate,
                          {a.attribute->EntityName(), AmountTexts::BonusN0(a.amount)}));
  // Rates are stored as fractions and multiplied by 100 for display, so 0.05 is formatted as 5.
  // The flat attributes above are passed as they are.
  for (const AttributeAmount& a : bonus.attributesRate)
    if (a.attribute && a.amount != 0)
      add(UiTexts::Format(TranslationManager::uiFormatAttributeRate,
                          {a.attribute->EntityName(), AmountTexts::BonusN0(a.amount * 100)}));
  // Resistances are fractions too. A missing element does not skip the entry, unlike a missing
  // attribute or skill, because ElementTitle supplies a default.
  for (const ResistanceAmount& r : bonus.resistances)
    if (r.amount != 0)
      add(UiTexts::Format(TranslationManager::uiFormatResistanceAmount,
                          {ElementTitle(r.damageElement), AmountTexts::BonusN0(r.amount * 100)}));
  // A range is left out only when both ends are 0, so 0 to 5 still shows. Only the minimum goes
  // through the bonus format.
  for (const DamageAmount& d : bonus.damages)
    if (d.amount.min != 0 || d.amount.max != 0)
      add(UiTexts::Format(
          TranslationManager::uiFormatDamageWithElemental,
          {ElementTitle(d.damageElement), AmountTexts::BonusN0(d.amount.min), AmountTexts::Spaced(d.amount.max, 0)}));
  for (const ArmorAmount& a : bonus.armors)
    if (a.amount != 0)
      add(UiTexts::Format(TranslationManager::uiFormatArmorAmount,
                          {ElementTitle(a.damageElement), AmountTexts::BonusN0(a.amount)}));
  for (const SkillLevel& s : bonus.skills)
    if (s.skill && s.level != 0)
      add(UiTexts::Format(TranslationManager::uiFormatSkillLevel,
                          {s.skill->EntityName(), AmountTexts::BonusN0(s.level)}));
  std::string all;
  for (const std::string& line : lines) {
    // The break goes before each line but the first, so the text neither starts nor ends with an
    // added one.
    if (!all.empty()) all += "\n";
    all += line;
  }
  return all;
}

}  // namespace Varkendel
