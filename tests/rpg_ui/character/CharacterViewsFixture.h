#pragma once

// The character views over the item-operations world: labels of known shape, fire and ice beside
// the default element, the warrior's strength with agility and vitality, a skill, and a stand-in
// controller whose owning record is the fixture's player character.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/text/TranslationManager.h"
#include "data/items/ItemOperationsFixture.h"
#include "definitions/skills/BaseSkill.h"
#include "definitions/stats/CharacterDataCacheManager.h"
#include "definitions/stats/DamageElement.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/character/CharacterUiComponentKinds.h"
#include "ui/kit/TextWrapper.h"

namespace CharacterViewsTesting {

using namespace Varkendel;
using GameAssets::Scripts::Interface::TranslationManager;
using ItemOpsTesting::Named;

// Owns no entity: the owning record is a plain player record (or none).
class RecordController : public IOwningCharacterController {
 public:
  BasePlayerCharacterEntity* entity = nullptr;
  const ICharacterData* record = nullptr;
  BasePlayerCharacterEntity* OwningCharacter() const override { return entity; }
  const ICharacterData* OwningCharacterData() const override { return record; }
};

class CharacterViewsTest : public ItemOpsTesting::ItemOperationsTest {
 protected:
  std::unique_ptr<DamageElement> physical = Named<DamageElement>("Physical");
  std::unique_ptr<DamageElement> fire = Named<DamageElement>("Fire");
  std::unique_ptr<DamageElement> ice = Named<DamageElement>("Ice");
  std::unique_ptr<Attribute> agility = Named<Attribute>("Agility");
  std::unique_ptr<Attribute> vitality = Named<Attribute>("Vitality");
  std::unique_ptr<BaseSkill> slash;
  RecordController controller;

  void SetUp() override {
    ItemOperationsTest::SetUp();
    RegisterCharacterUiComponentKinds();
    // The game's own English texts, so the terms' placeholders are checked with the views.
    Engine::Localization& texts = world.Service<Engine::Localization>();
    texts.LoadFile(std::string(Engine::BuildContentDir()) + "/translations/English.json");
    texts.SetCurrentLanguage("English");
    TranslationManager::LoadLanguage();
    physical->entityName = "Physical";
    fire->entityName = "Fire";
    ice->entityName = "Ice";
    strength->entityName = "Strength";
    agility->entityName = "Agility";
    vitality->entityName = "Vitality";
    gameInstance->defaultDamageElement = physical.get();
    GameInstance::AddAttributes(std::vector<Attribute*>{agility.get(), vitality.get()});
    world.RegisterSingle<IOwningCharacterController>(&controller);
  }
  void TearDown() override { world.UnregisterSingle<IOwningCharacterController>(&controller); }

  Engine::GameObject* Child(const std::string& name, Engine::GameObject* parent = nullptr) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    if (parent) go->GetTransform().SetParent(&parent->GetTransform());
    return go;
  }
  TextWrapper* Label(const std::string& name, Engine::GameObject* parent = nullptr) {
    Engine::GameObject* go = Child(name, parent);
    go->AddComponent<Engine::Text>();
    return go->AddComponent<TextWrapper>();
  }
  // The owning player's record holds `amount` points of `attribute`.
  void OwningHolds(const Attribute& attribute, int16_t amount) {
    controller.record = &data;
    data.attributes.Add(CharacterAttribute::Create(attribute, amount));
    CharacterDataCacheManager::MarkToMakeCaches(&data);
  }
};

}  // namespace CharacterViewsTesting
