/*
 * Fills the level, class and attribute parts of an item's requirements from the current item, and
 * hides what has nothing to show. UpdateData binds the parts, writes the two texts through
 * ShowText, and passes the attribute amounts on to a sub-view. Without an item all three parts are
 * hidden.
 */
#include "screens/items/UIEquipmentItemRequirement.h"

#include "base/text/TranslationManager.h"
#include "definitions/items/IEquipmentItem.h"
#include "definitions/stats/PlayerCharacter.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/SubViews.h"
#include "screens/character/UIAttributeAmounts.h"
#include "screens/items/ItemTexts.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

namespace {

// A hidden text keeps its old string, which is harmless because showing it again always writes a
// new one.
void ShowText(TextWrapper* text, bool shown, const std::string& value) {
  if (!text) return;
  text->GetGameObject().SetActive(shown);
  if (shown) text->SetText(value);
}

}  // namespace

void UIEquipmentItemRequirement::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

void UIEquipmentItemRequirement::BindParts() {
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiTextRequireLevel, self, "Level");
  NamedChildren::Bind(uiTextRequireClass, self, "Class");
  NamedChildren::Bind(uiRequireAttributeAmounts, self, "Attributes");
}

void UIEquipmentItemRequirement::UpdateData() {
  BindParts();
  const IEquipmentItem* item = data_;
  // No item counts as level 0, and level 0 hides the text just as an item without a level
  // requirement does.
  const int16_t level = item ? item->GetRequirement().level : 0;
  ShowText(uiTextRequireLevel.Get(), level > 0,
           UiTexts::Format(WithPlaceholders(TranslationManager::uiFormatRequireLevel, 1), UiTexts::Number(level)));
  const PlayerCharacter* required = item ? item->GetRequirement().character : nullptr;
  // Arguments are evaluated before ShowText can test its flag, so the name is read only when there
  // is a required class.
  ShowText(uiTextRequireClass.Get(), required != nullptr,
           required
               ? UiTexts::Format(WithPlaceholders(TranslationManager::uiFormatRequireClass, 1), required->EntityName())
               : std::string());
  UIAttributeAmounts* attributes = uiRequireAttributeAmounts.Get();
  if (!attributes) return;
  if (!item) {
    HideSubView(attributes);
    return;
  }
  attributes->isBonus = false;
  attributes->displayType = UIAttributeAmounts::DisplayType::Requirement;
  attributes->Show();
  attributes->SetData(item->GetRequireAttributeAmounts());
}

}  // namespace Varkendel
