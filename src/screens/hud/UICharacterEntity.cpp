/*
 * Extends the damageable entity's panel with what only characters have: level, MP, skill cast and
 * buffs. Awake binds the widgets, Update copies the character's numbers into fields and widgets
 * each frame, and UpdateUi refreshes the buff list. The base class's version runs first in Awake,
 * UpdateUi and the visibility check, and the entity may be absent or not a character.
 */
#include "screens/hud/UICharacterEntity.h"

#include "base/text/TranslationManager.h"
#include "engine/ui/Image.h"
#include "entities/character/CharacterEntity.h"
#include "screens/character/UICharacterBuffs.h"
#include "ui/kit/UiTexts.h"

namespace Varkendel {

using GameAssets::Scripts::Interface::TranslationManager;

void UICharacterEntity::Awake() {
  UIDamageableEntityT::Awake();
  Engine::GameObject& self = GetGameObject();
  BindNamedText(uiTextLevel, self, "Level");
  BindNamedGage(uiGageMp, self, "Mp");
  if (!uiSkillCastContainer) uiSkillCastContainer = FindNamedChild(self, "SkillCast");
  // The text and gauge are searched below the cast container, as names like "Text" and "Gage" are
  // too general to look up from the panel itself.
  if (Engine::GameObject* cast = uiSkillCastContainer.Get()) {
    BindNamedText(uiTextSkillCast, *cast, "Text");
    if (!imageSkillCastGage)
      if (Engine::GameObject* gage = FindNamedChild(*cast, "Gage"))
        imageSkillCastGage = gage->GetComponent<Engine::Image>();
  }
  if (!uiCharacterBuffs)
    if (Engine::GameObject* buffs = FindNamedChild(self, "Buffs"))
      uiCharacterBuffs = buffs->GetComponent<UICharacterBuffs>();
}

bool UICharacterEntity::ValidateToUpdateUI() {
  if (!UIDamageableEntityT::ValidateToUpdateUI()) return false;
  auto* character = dynamic_cast<CharacterEntity*>(Entity());
  // A hidden character keeps its panel only on its owner's client. An entity that is no character
  // passes, leaving the decision to the base check above.
  return !character || character->IsOwnerClient() || !character->IsHide();
}

void UICharacterEntity::UpdateUi() {
  UIDamageableEntityT::UpdateUi();
  // The list follows the panel's character whether or not the canvas shows it.
  if (UICharacterBuffs* buffs = uiCharacterBuffs.Get())
    buffs->UpdateData(dynamic_cast<const ICharacterData*>(Entity()));
}

void UICharacterEntity::Update() {
  // The list remembers the character it shows: let go at once when the character goes.
  if (UICharacterBuffs* buffs = uiCharacterBuffs.Get(); buffs && buffs->Character() && !Entity())
    buffs->UpdateData(nullptr);
  UIDamageableEntityT::Update();
  // With the canvas off, the fields below keep their last values too, not just the widgets.
  if (!IsCanvasEnabled()) return;
  auto* character = dynamic_cast<CharacterEntity*>(Entity());
  if (TextWrapper* level = uiTextLevel.Get())
    level->SetText(UiTexts::Format(TranslationManager::uiFormatLevel,
                                   character ? UiTexts::N0(static_cast<int32_t>(character->Level())) : "1"));
  // Without a character the numbers fall to 0 and the level to "1", so nothing of the previous
  // character lingers.
  currentMp = character ? character->CurrentMp() : 0;
  maxMp = character ? character->MaxMp() : 0;
  castingSkillCountDown = character ? character->castingSkillCountDown : 0;
  castingSkillDuration = character ? character->castingSkillDuration : 0;
  uiGageMp.Update(currentMp, maxMp);
  // Shown only while a cast is running; a countdown of 0 or a duration of 0 hides it.
  if (Engine::GameObject* container = uiSkillCastContainer.Get())
    container->SetActive(castingSkillCountDown > 0 && castingSkillDuration > 0);
  if (TextWrapper* cast = uiTextSkillCast.Get())
    cast->SetText(UiTexts::Format(TranslationManager::uiFormatSimple, UiTexts::N2(castingSkillCountDown)));
  // Fills up as the countdown falls: with 0.5 left of 2 the fill is 1 - 0.25 = 0.75. The duration
  // test avoids a division by zero when nothing is being cast.
  if (Engine::Image* gage = imageSkillCastGage.Get())
    gage->SetFillAmount(castingSkillDuration > 0 ? 1 - castingSkillCountDown / castingSkillDuration : 0);
}

}  // namespace Varkendel
