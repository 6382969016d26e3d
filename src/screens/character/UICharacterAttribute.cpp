/*
 * Draws one attribute of a character and handles its add button. UpdateData fills the texts and
 * icon from the record, and UpdateUi asks the shared rules whether a point may be added and
 * signals the answer through one of two events. OnClickAdd only sends a request to the server and
 * changes no amount here.
 */
#include "screens/character/UICharacterAttribute.h"

#include "base/records/GameMessage.h"
#include "base/text/TranslationManager.h"
#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/stats/Attribute.h"
#include "definitions/stats/CharacterAttributeRules.h"
#include "engine/ui/Image.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "screens/character/AmountTexts.h"
#include "screens/character/IAttributeIncreaseRequests.h"
#include "screens/character/ViewIcons.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {

namespace {

// The player entity's own add-attribute request, where the entity has one.
template <class Entity>
bool SendFromEntity(Entity& entity, int32_t dataId) {
  // The check depends on the template parameter, so an entity type without this call still
  // compiles and takes the false branch.
  if constexpr (requires { entity.CallServerAddAttribute(dataId); }) {
    return entity.CallServerAddAttribute(dataId);
  } else {
    return false;
  }
}

}  // namespace

Attribute* UICharacterAttribute::GetAttribute() const {
  return data_.characterAttribute ? data_.characterAttribute->GetAttribute() : nullptr;
}

// Without an attribute the title and description fall back to the unknown texts, while the amount
// is still written from the record.
void UICharacterAttribute::UpdateData() {
  const Attribute* attribute = GetAttribute();
  if (TextWrapper* text = uiTextTitle.Get()) {
    text->SetText(UiTexts::Format(TranslationManager::uiFormatSimple,
                                  attribute ? attribute->EntityName() : TranslationManager::unknownTitle));
  }
  if (TextWrapper* text = uiTextDescription.Get()) {
    text->SetText(UiTexts::Format(TranslationManager::uiFormatSimple,
                                  attribute ? attribute->EntityDescription() : TranslationManager::unknownDescription));
  }
  if (TextWrapper* text = uiTextAmount.Get())
    text->SetText(UiTexts::Format(TranslationManager::uiFormatSimple, AmountTexts::Spaced(Amount(), 0)));
  ViewIcons::Show(imageIcon.Get(), attribute);
}

void UICharacterAttribute::UpdateUi() {
  bool able = false;
  const Attribute* attribute = GetAttribute();
  // A non-null attribute implies a non-null characterAttribute, which makes the dereference below
  // valid.
  if (attribute && IsOwningCharacter()) {
    const auto* player = dynamic_cast<const IPlayerCharacterData*>(Character());
    GameMessage::Type reason = GameMessage::Type::None;
    // The rules get the record's own amount, not the displayed Amount(), which is the total the
    // sheet computed. The reason they report is not shown here.
    able =
        CharacterAttributeRules::CanIncreaseAmount(*attribute, player, data_.characterAttribute->amount, reason, true);
  }
  // Exactly one event fires on every redraw, even when the answer is unchanged, so listeners must
  // tolerate repeats.
  if (able) {
    onAbleToIncrease.Invoke();
  } else {
    onUnableToIncrease.Invoke();
  }
}

void UICharacterAttribute::OnClickAdd() {
  BasePlayerCharacterEntity* owning = OwningCharacter();
  const Attribute* attribute = GetAttribute();
  if (!owning || !attribute || owning->IsDead()) return;
  // A registered request handler takes precedence; the entity's own call is the fallback, so one
  // click never sends through both.
  if (IAttributeIncreaseRequests* requests = IAttributeIncreaseRequests::Instance()) {
    requests->CallServerAddAttribute(attribute->DataId());
    return;
  }
  SendFromEntity(*owning, attribute->DataId());
}

}  // namespace Varkendel
