/*
 * Fills one selectable row from a faction record and turns a click on the row into a selection.
 * Awake and UpdateData both go through BindParts, so the views are looked up whichever runs first.
 */
#include "screens/social/UIFaction.h"

#include "base/text/TranslationManager.h"
#include "definitions/world/Faction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/character/NamedChildren.h"
#include "screens/character/ViewIcons.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

void UIFaction::Awake() {
  UISelectionEntry::Awake();
  BindParts();
}

void UIFaction::BindParts() {
  // Runs once per row; without the flag, a second call would add another click handler to the
  // button.
  if (partsBound_) return;
  partsBound_ = true;
  Engine::GameObject& self = GetGameObject();
  NamedChildren::Bind(uiTextTitle, self, "Title");
  NamedChildren::Bind(uiTextDescription, self, "Description");
  NamedChildren::Bind(imageIcon, self, "Icon");
  NamedChildren::BindObject(objectSelected, self, "Selected");
  // Brings the marker just found in line with a selection made earlier.
  SetSelected(IsSelected());
  if (auto* button = self.GetComponent<Engine::Button>())
    button->onClick.Add([me = Engine::Ref<UIFaction>(this)] {
      // The handler holds a Ref, so a click after the row is gone does nothing.
      if (UIFaction* entry = me.Get()) entry->OnClickSelect();
    });
}

void UIFaction::UpdateData() {
  BindParts();
  // Null data is allowed and gives the unknown title and description.
  const Faction* faction = data_;
  if (TextWrapper* title = uiTextTitle.Get())
    title->SetText(UiTexts::Format(TranslationManager::uiFormatSimple,
                                   {faction ? faction->EntityName() : TranslationManager::unknownTitle}));
  if (TextWrapper* description = uiTextDescription.Get())
    description->SetText(
        UiTexts::Format(TranslationManager::uiFormatSimple,
                        {faction ? faction->EntityDescription() : TranslationManager::unknownDescription}));
  ViewIcons::Show(imageIcon.Get(), faction);
}

}  // namespace Varkendel
