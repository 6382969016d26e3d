/*
 * Fills a buff's view from the buff and its level. UpdateData binds the parts, asks BuffExtension
 * for each amount at that level and passes it to a small helper that shows or hides the matching
 * part. Unset parts are skipped, so a template may carry just some of them. Visibility is set on
 * every update, which lets one view be reused for another buff.
 */
#include "screens/character/UIBuff.h"

#include <cstdint>
#include <string>

#include "base/text/TranslationManager.h"
#include "definitions/stats/BuffExtension.h"
#include "screens/character/AmountTexts.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

namespace {

// Compares every listed stat with exactly 0, so a reduction such as -5 still counts as something
// to show. A stat missing from this list would leave a buff that changes only that stat hidden.
bool AllZero(const CharacterStats& s) {
  return s.hp == 0 && s.mp == 0 && s.accuracy == 0 && s.evasion == 0 && s.criRate == 0 && s.criDmgRate == 0 &&
         s.blockRate == 0 && s.blockDmgRate == 0 && s.moveSpeed == 0 && s.atkSpeed == 0 && s.weightLimit == 0 &&
         s.slotLimit == 0 && s.stamina == 0 && s.food == 0 && s.water == 0;
}

void ShowNumber(TextWrapper* text, const std::string& format, double value) {
  if (!text) return;
  // Set in both directions: a text hidden for one buff has to come back when the next one has a
  // value.
  text->GetGameObject().SetActive(value != 0);
  text->SetText(UiTexts::Format(format, AmountTexts::Spaced(value, 0)));
}

void ShowStats(UICharacterStats* view, const CharacterStats& stats, UICharacterStats::DisplayType type) {
  if (!view) return;
  if (AllZero(stats)) {
    HideSubView(view);
    return;
  }
  // Type and bonus flag go in before the data, because the lines are worded from them when the
  // data is written.
  view->displayType = type;
  view->isBonus = true;
  view->Show();
  view->SetData(stats);
}

void ShowAttributes(UIAttributeAmounts* view, const AttributeDictionary& amounts,
                    UIAttributeAmounts::DisplayType type) {
  if (!view) return;
  // Tests for entries, not for amounts: a table holding only zeros still shows the view, though
  // its joined text is then hidden.
  if (amounts.empty()) {
    HideSubView(view);
    return;
  }
  view->displayType = type;
  view->isBonus = true;
  view->Show();
  view->SetData(amounts);
}

// Serves any view that has a bonus flag but no display type; stats and attributes have their own
// helpers because they need both.
template <class View, class Map>
void ShowTable(View* view, const Map& amounts, bool isBonus) {
  if (!view) return;
  if (amounts.empty()) {
    HideSubView(view);
    return;
  }
  view->isBonus = isBonus;
  view->Show();
  view->SetData(amounts);
}

void SetActive(Engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void UIBuff::UpdateData() {
  BindParts();
  const Buff& buff = data_.buff;
  // The same level goes into every amount below, so all parts describe one state of the buff.
  const int16_t level = data_.targetLevel;
  if (TextWrapper* text = uiTextDuration.Get()) {
    const float duration = BuffExtension::GetDuration(buff, level);
    text->GetGameObject().SetActive(duration != 0);
    text->SetText(UiTexts::Format(TranslationManager::uiFormatBuffDuration, AmountTexts::Spaced(duration, 0)));
  }
  ShowNumber(uiTextRecoveryHp.Get(), TranslationManager::uiFormatBuffRecoveryHp,
             BuffExtension::GetRecoveryHp(buff, level));
  ShowNumber(uiTextRecoveryMp.Get(), TranslationManager::uiFormatBuffRecoveryMp,
             BuffExtension::GetRecoveryMp(buff, level));
  ShowNumber(uiTextRecoveryStamina.Get(), TranslationManager::uiFormatBuffRecoveryStamina,
             BuffExtension::GetRecoveryStamina(buff, level));
  ShowNumber(uiTextRecoveryFood.Get(), TranslationManager::uiFormatBuffRecoveryFood,
             BuffExtension::GetRecoveryFood(buff, level));
  ShowNumber(uiTextRecoveryWater.Get(), TranslationManager::uiFormatBuffRecoveryWater,
             BuffExtension::GetRecoveryWater(buff, level));
  // Flat and rate increases are separate views of the same class, told apart by the display type,
  // and each is hidden on its own.
  ShowStats(uiBuffStats.Get(), BuffExtension::GetIncreaseStats(buff, level), UICharacterStats::DisplayType::Simple);
  ShowStats(uiBuffStatsRate.Get(), BuffExtension::GetIncreaseStatsRate(buff, level),
            UICharacterStats::DisplayType::Rate);
  ShowAttributes(uiBuffAttributes.Get(), BuffExtension::GetIncreaseAttributes(buff, level),
                 UIAttributeAmounts::DisplayType::Simple);
  // A rate of 0.25 appears as "+25.00" here, while a flat 25 in the view above appears as "+25".
  ShowAttributes(uiBuffAttributesRate.Get(), BuffExtension::GetIncreaseAttributesRate(buff, level),
                 UIAttributeAmounts::DisplayType::Rate);
  ShowTable(uiBuffResistances.Get(), BuffExtension::GetIncreaseResistances(buff, level), true);
  ShowTable(uiBuffArmors.Get(), BuffExtension::GetIncreaseArmors(buff, level), true);
  ShowTable(uiBuffDamages.Get(), BuffExtension::GetIncreaseDamages(buff, level), true);
  // Damage over time is what the buff deals, not a bonus.
  ShowTable(uiDamageOverTimes.Get(), BuffExtension::GetDamageOverTimes(buff, level), false);
  // These flags come straight from the buff and do not depend on the level.
  SetActive(disallowMoveObject.Get(), buff.disallowMove);
  SetActive(disallowAttackObject.Get(), buff.disallowAttack);
  SetActive(disallowUseSkillObject.Get(), buff.disallowUseSkill);
  SetActive(disallowUseItemObject.Get(), buff.disallowUseItem);
}

void UIBuff::Awake() {
  UISelectionEntry::Awake();
  // UpdateData binds as well, since data can arrive before the object is first activated;
  // whichever runs first does the work.
  BindParts();
}

// References already set in the template are kept. The names are the contract with the templates:
// a missing child leaves its reference empty, and the search is not repeated later.
void UIBuff::BindParts() {
  if (partsBound_) return;
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiTextDuration, self, "Duration");
  NamedChildren::Bind(uiTextRecoveryHp, self, "RecoveryHp");
  NamedChildren::Bind(uiTextRecoveryMp, self, "RecoveryMp");
  NamedChildren::Bind(uiTextRecoveryStamina, self, "RecoveryStamina");
  NamedChildren::Bind(uiTextRecoveryFood, self, "RecoveryFood");
  NamedChildren::Bind(uiTextRecoveryWater, self, "RecoveryWater");
  // The search covers the whole tree depth first, not just direct children, so an object named
  // "Stats" inside an earlier child would be taken instead.
  NamedChildren::Bind(uiBuffStats, self, "Stats");
  NamedChildren::Bind(uiBuffStatsRate, self, "StatsRate");
  NamedChildren::Bind(uiBuffAttributes, self, "Attributes");
  NamedChildren::Bind(uiBuffAttributesRate, self, "AttributesRate");
  NamedChildren::Bind(uiBuffResistances, self, "Resistances");
  NamedChildren::Bind(uiBuffArmors, self, "Armors");
  NamedChildren::Bind(uiBuffDamages, self, "Damages");
  NamedChildren::Bind(uiDamageOverTimes, self, "DamageOverTimes");
  // The markers are bound as plain objects, since they are only switched on and off and need no
  // component.
  NamedChildren::BindObject(disallowMoveObject, self, "DisallowMove");
  NamedChildren::BindObject(disallowAttackObject, self, "DisallowAttack");
  NamedChildren::BindObject(disallowUseSkillObject, self, "DisallowUseSkill");
  NamedChildren::BindObject(disallowUseItemObject, self, "DisallowUseItem");
}

}  // namespace Varkendel
