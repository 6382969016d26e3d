/*
 * Builds a complete sheet in the test world before each test, linked by hand instead of from a
 * template. SetUp first fixes the class's maximum health and energy, then BuildSheet creates the
 * objects, links them to the sheet and activates the root last. Tests feed the sheet through
 * ShowCharacter or the owning-character controller, advance the world by kFrame where the gauges
 * matter, and read the results back through the stored pointers.
 */
#pragma once

// A character sheet laid out as a scene would: texts, the six gauges with their texts, both
// hands' tables, stats, elemental damages, warnings and one attribute entry per attribute.

#include <string>

#include "engine/core/GameObject.h"
#include "rpg_ui/character/CharacterViewsFixture.h"
#include "screens/character/UICharacter.h"

namespace CharacterViewsTesting {

class CharacterSheetTest : public CharacterViewsTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  UICharacter* sheet = nullptr;
  UICharacterAttribute* strengthEntry = nullptr;
  Engine::GameObject* hpWarning = nullptr;
  Engine::GameObject* mpWarning = nullptr;
  TextWrapper* hpText = nullptr;
  TextWrapper* expText = nullptr;

  void SetUp() override {
    CharacterViewsTest::SetUp();
    // The class's maximums, set before the sheet is built. Tests count on them: 300 current health
    // reads "300/500", and the class view reads "Health: 500".
    warrior->stats.baseStats.hp = 500;
    warrior->stats.baseStats.mp = 200;
    BuildSheet();
  }

  void BuildSheet() {
    Engine::GameObject* root = Child("Sheet");
    // Held inactive while it is linked, since activation makes the sheet draw and subscribe; with
    // an active root that would happen while its texts and entries are still unset.
    root->SetActive(false);
    sheet = root->AddComponent<UICharacter>();
    sheet->uiTextName = Label("Name", root);
    sheet->uiTextLevel = Label("Level", root);
    sheet->uiTextStatPoint = Label("StatPoint", root);
    sheet->uiTextSkillPoint = Label("SkillPoint", root);
    sheet->uiTextGold = Label("Gold", root);
    sheet->uiTextWeightLimit = Label("Weight", root);
    sheet->uiTextSlotLimit = Label("Slots", root);
    sheet->uiTextWeaponDamages = Label("WeaponDamages", root);
    hpText = Label("HpGage", root);
    sheet->uiGageHp.textValue = hpText;
    expText = Label("ExpGage", root);
    sheet->uiGageExp.textValue = expText;
    sheet->uiRightHandDamages = Child("Right", root)->AddComponent<UIDamageElementAmounts>();
    sheet->uiRightHandDamages->uiTextAllDamages = Label("RightAll", &sheet->uiRightHandDamages->GetGameObject());
    sheet->uiRightHandDamages->uiTextSumDamage = Label("RightSum", &sheet->uiRightHandDamages->GetGameObject());
    sheet->uiLeftHandDamages = Child("Left", root)->AddComponent<UIDamageElementAmounts>();
    sheet->uiLeftHandDamages->uiTextSumDamage = Label("LeftSum", &sheet->uiLeftHandDamages->GetGameObject());
    sheet->uiCharacterElementalDamages = Child("Elemental", root)->AddComponent<UIDamageElementAmounts>();
    sheet->uiCharacterElementalDamages->uiTextSumDamage =
        Label("ElementalSum", &sheet->uiCharacterElementalDamages->GetGameObject());
    sheet->uiCharacterStats = Child("Stats", root)->AddComponent<UICharacterStats>();
    sheet->uiCharacterStats->uiTextStats = Label("StatsAll", &sheet->uiCharacterStats->GetGameObject());
    hpWarning = Child("HpWarning", root);
    mpWarning = Child("MpWarning", root);
    sheet->hpWarning = hpWarning;
    sheet->mpWarning = mpWarning;
    Engine::GameObject* entryObject = Child("StrengthEntry", root);
    strengthEntry = entryObject->AddComponent<UICharacterAttribute>();
    strengthEntry->uiTextAmount = Label("Amount", entryObject);
    // The second entry names the same attribute but has no view, so a redraw also has to get past
    // an empty slot.
    sheet->uiCharacterAttributes = {{strength.get(), strengthEntry}, {strength.get(), nullptr}};
    root->SetActive(true);
  }

  std::string Text(const Engine::Ref<TextWrapper>& text) const { return text->Text(); }
};

}  // namespace CharacterViewsTesting
