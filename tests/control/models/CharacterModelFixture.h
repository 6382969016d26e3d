/*
 * Builds the scene, item records and templates that the equipment tests start from, anew for each
 * test. SetUp registers component kinds, fills in the templates and records, hands the records to
 * the game instance, and last assembles the character body. Tests then build pushes with Hands and
 * Item, send them to the model, and read the outcome through Shown and ChildCount. The order in
 * SetUp matters: records point at templates made before them, and the body is switched on after
 * its containers are set.
 */
#pragma once

// A world with a game instance, a character model with two hand containers and a head container,
// and registered items: a sword and a rifle with models, a shield, two helmets for one position,
// and a skill whose buff shows an aura.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterBuff.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/EquipWeapons.h"
#include "definitions/core/GameDataKinds.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/ArmorItem.h"
#include "definitions/items/ShieldItem.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/skills/Skill.h"
#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/models/CharacterModelKinds.h"
#include "kinds/effects/GameEffect.h"
#include "kinds/models/EquipmentEntity.h"
#include "support/NamedRecord.h"
#include "support/StubCharacterModel.h"

namespace ModelTesting {

// An equipment entity that counts its level changes.
class CountingEquipment : public Varkendel::EquipmentEntity {
 public:
  // Starts at zero for a new component. Tests compare it with an earlier reading instead of
  // relying on its absolute value.
  int32_t levelChanges = 0;
  // Passes on the base class's fields and leaves levelChanges out, so code that walks the fields
  // does not see the counter.
  template <class V>
  void Fields(V& v) {
    EquipmentEntity::Fields(v);
  }

 protected:
  // The base call must stay: the level looks test uses this same class on the sword and depends on
  // the real switching of glows.
  void OnLevelChanged(int32_t level) override {
    ++levelChanges;
    EquipmentEntity::OnLevelChanged(level);
  }
};

using TestSupport::Named;

// GoogleTest constructs a new object of this class for each test, so a test may change a record or
// template without affecting the next.
class CharacterModelTest : public ::testing::Test {
 protected:
  Engine::World world;
  // Members are destroyed in reverse order, so the records below go first, then this scope, then
  // the world it refers to.
  Engine::World::Scope scope{world};
  Varkendel::GameInstance* gameInstance = nullptr;

  // The fixture owns these records. The game instance and the sword's weaponType are given raw
  // pointers to them.
  std::unique_ptr<WeaponType> swordType = Named<WeaponType>("SwordType");
  std::unique_ptr<WeaponItem> sword = Named<WeaponItem>("Sword");
  std::unique_ptr<WeaponItem> rifle = Named<WeaponItem>("Rifle");
  std::unique_ptr<ShieldItem> shield = Named<ShieldItem>("Shield");
  std::unique_ptr<ArmorItem> helmet = Named<ArmorItem>("Helmet");
  std::unique_ptr<ArmorItem> cap = Named<ArmorItem>("Cap");
  std::unique_ptr<Skill> haste = Named<Skill>("Haste");

  // Templates (inactive, outside any model).
  Engine::GameObject* swordModel = nullptr;  // an equipment entity with level looks
  Engine::GameObject* rifleModel = nullptr;  // an equipment entity with a collider
  Engine::GameObject* shieldModel = nullptr;
  Engine::GameObject* helmetModel = nullptr;
  Engine::GameObject* capModel = nullptr;
  Varkendel::GameEffect* aura = nullptr;

  // The model and its containers.
  TestSupport::StubCharacterModel* model = nullptr;
  Engine::GameObject* rightPoint = nullptr;
  Engine::GameObject* leftPoint = nullptr;
  Engine::GameObject* headPoint = nullptr;
  Engine::GameObject* bareRight = nullptr;      // the right container's default model
  Engine::GameObject* bareHead = nullptr;       // the head container's default model
  std::vector<Engine::GameObject*> headPieces;  // pre-placed at the head
  Engine::GameObject* auraPoint = nullptr;

  // The active argument sets the child's own flag. The head pieces pass false so that a test can
  // see one being switched on.
  Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name, bool active = true) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->GetTransform().SetParent(&parent.GetTransform());
    go->SetActive(active);
    return go;
  }

  // A template has no parent, so it never adds to the child count of a container.
  Engine::GameObject* Template(const std::string& name) {
    Engine::GameObject* go = Engine::GameObject::Create(world, name);
    go->SetActive(false);
    return go;
  }

  void SetUp() override {
    Varkendel::RegisterCharacterModelKinds();
    // A function-local static is initialised once per process, so these registrations run for the
    // first test and are skipped for later ones, while the world is new each time.
    static const bool registered = [] {
      Engine::Content::RegisterComponent<CountingEquipment>("ModelTestCountingEquipment");
      Varkendel::RegisterGameDataKinds();
      // The name is looked up first so that BoxCollider is not registered again if something else
      // has already done it.
      if (!Engine::ComponentTypes::Find("BoxCollider"))
        Engine::Content::RegisterComponent<Engine::BoxCollider>("BoxCollider");
      return true;
    }();
    (void)registered;
    gameInstance = Engine::GameObject::Create(world, "GameInstance")->AddComponent<Varkendel::GameInstance>();
    // The tests expect this value, 9, as the layer of attached models and of buff effects.
    gameInstance->characterLayer.Set(9);

    swordModel = Template("SwordModel");
    auto* swordEntity = swordModel->AddComponent<CountingEquipment>();
    for (int32_t level : {10, 1, 5}) {  // authored out of order
      // Every glow starts active under the template, so a copy at level 4 shows Glow1 alone only
      // if Glow5 and Glow10 are switched off.
      Engine::GameObject* glow = Child(*swordModel, "Glow" + std::to_string(level));
      Varkendel::EquipmentEntityEffect effect;
      effect.level = level;
      effect.effectObjects = {glow};
      swordEntity->effects.push_back(effect);
    }
    rifleModel = Template("RifleModel");
    rifleModel->AddComponent<Varkendel::EquipmentEntity>();
    shieldModel = Template("ShieldModel");
    shieldModel->AddComponent<Varkendel::EquipmentEntity>();
    helmetModel = Template("HelmetModel");
    capModel = Template("CapModel");

    Engine::GameObject* auraTemplate = Template("Aura");
    aura = auraTemplate->AddComponent<Varkendel::GameEffect>();
    // Must match the name in effectContainers below, or the aura has no socket to follow.
    aura->effectSocket = "Chest";
    aura->isLoop = true;

    sword->weaponType = swordType.get();
    sword->equipmentModels = {{"RightHand", false, swordModel, 0}};
    rifle->weaponType = swordType.get();
    // No container is called Missing, so whenever the rifle is equipped with this list, one of its
    // entries cannot be placed.
    rifle->equipmentModels = {{"RightHand", false, rifleModel, 0}, {"Missing", false, rifleModel, 0}};
    rifle->offHandEquipmentModels = {{"LeftHand", false, rifleModel, 0}};
    shield->equipmentModels = {{"LeftHand", false, shieldModel, 0}};
    helmet->equipPosition = "HEAD";
    // True selects an object already at the socket by index, here 1 for IronHelm, so no template
    // is given. The cap shares position HEAD but passes false and a template, so it needs a copy.
    helmet->equipmentModels = {{"Head", true, nullptr, 1}};
    cap->equipPosition = "HEAD";
    cap->equipmentModels = {{"Head", false, capModel, 0}};
    haste->skillBuffType = Skill::SkillBuffType::BuffToUser;
    haste->buff.effects = {aura};

    using Varkendel::GameInstance;
    // This needs the game instance from above, since its defaultWeaponItem is registered along
    // with the fixture's own items.
    GameInstance::AddItems(std::vector<BaseItem*>{sword.get(), rifle.get(), shield.get(), helmet.get(), cap.get(),
                                                  gameInstance->defaultWeaponItem});
    GameInstance::AddSkills(std::vector<BaseSkill*>{haste.get()});

    Engine::GameObject* body = Engine::GameObject::Create(world, "Body");
    // The body stays off while its containers are filled in, so the model first becomes active
    // with its sockets in place.
    body->SetActive(false);
    model = body->AddComponent<TestSupport::StubCharacterModel>();
    rightPoint = Child(*body, "RightHand");
    leftPoint = Child(*body, "LeftHand");
    headPoint = Child(*body, "Head");
    auraPoint = Child(*body, "Chest");
    bareRight = Child(*rightPoint, "BareHand");
    bareHead = Child(*headPoint, "Hair");
    headPieces = {Child(*headPoint, "Bandana", false), Child(*headPoint, "IronHelm", false)};
    // LeftHand has no default model, and Unplaced has no transform, which the test on skipped
    // entries relies on. The registration test counts on exactly four entries here.
    model->equipmentContainers = {
        {"RightHand", &rightPoint->GetTransform(), bareRight, {}},
        {"LeftHand", &leftPoint->GetTransform(), nullptr, {}},
        {"Head", &headPoint->GetTransform(), bareHead, headPieces},
        {"Unplaced", nullptr, nullptr, {}},
    };
    model->effectContainers = {{"Chest", &auraPoint->GetTransform()}};
    body->SetActive(true);
  }

  // A null hand is not assigned, so that side keeps what a new EquipWeapons holds. Every call
  // returns a separate object, never an edited earlier one.
  static EquipWeaponsPtr Hands(CharacterItemPtr right, CharacterItemPtr left = nullptr) {
    auto weapons = std::make_shared<EquipWeapons>();
    if (right) weapons->rightHand = std::move(right);
    if (left) weapons->leftHand = std::move(left);
    return weapons;
  }
  // Passes on the record's data id and the level, not the record itself, so a test's own items
  // have to be registered with the game instance too.
  static CharacterItemPtr Item(const BaseItem& item, int16_t level = 1) {
    return CharacterItem::Create(item.DataId(), level);
  }
  // The object made or switched on at a container for an equip position, or null.
  Engine::GameObject* Shown(const std::string& position, const std::string& socket) {
    // Uses find at both levels, so looking never adds an entry. Null can mean no position, no
    // socket or an entry without an object; tests that must tell these apart count the keys.
    auto it = model->CacheModels().find(position);
    if (it == model->CacheModels().end()) return nullptr;
    auto s = it->second.find(socket);
    return s == it->second.end() ? nullptr : s->second.Get();
  }
  // Counts direct children, hidden ones included: a bare hand hidden behind one sword gives 2.
  int32_t ChildCount(Engine::GameObject* point) {
    return static_cast<int32_t>(point->GetTransform().Children().size());
  }
};

}  // namespace ModelTesting
