#pragma once

#include <memory>
#include <string>
#include <vector>

#include "definitions/character/EquipWeapons.h"
#include "definitions/core/GameDataKinds.h"
#include "definitions/core/GameInstance.h"
#include "definitions/items/AmmoItem.h"
#include "definitions/items/AmmoType.h"
#include "definitions/items/WeaponItem.h"
#include "definitions/items/WeaponType.h"
#include "definitions/stats/DamageElement.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/assets/Content.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"
#include "entities/character/CharacterEntity.h"
#include "kinds/combat/MissileDamageEntity.h"
#include "support/EntityTemplates.h"
#include "support/FixedCombatRule.h"
#include "support/HostClientWorlds.h"
#include "support/NamedRecord.h"
#include "support/ScriptedActionModel.h"

namespace TestSupport {

// Two peers ready for fights: a host and a client observer, both with the same records (a
// fighter of 200 HP at attack speed 1, a sword that hits 10 fire within 3 units, a fire element),
// the fixed combat rule and a recording random source on the host. A ranged weapon is ready too: a
// single-fire rifle with a magazine of 30 rounds that reaches 30 units, and boxes of its rounds; and, on first use, a
// bow whose arrows fly 10 units at 5 units a second. Characters come from one template: the character with a scripted
// action model, a sphere collider on the character layer and whatever components the test adds.
class CombatWorlds {
 public:
  static constexpr int32_t kCharacterLayer = 9;

  std::unique_ptr<DamageElement> fire = Named<DamageElement>("Fire");
  std::unique_ptr<PlayerCharacter> fighter = Named<PlayerCharacter>("Fighter");
  std::unique_ptr<WeaponType> swordType = Named<WeaponType>("SwordType");
  std::unique_ptr<WeaponItem> sword = Named<WeaponItem>("Sword");
  std::unique_ptr<AmmoType> rounds = Named<AmmoType>("TestRounds");
  std::unique_ptr<AmmoItem> roundsBox = Named<AmmoItem>("TestRoundsBox");
  std::unique_ptr<WeaponType> rifleType = Named<WeaponType>("TestRifleType");
  std::unique_ptr<WeaponItem> rifle = Named<WeaponItem>("TestRifle");
  std::vector<std::unique_ptr<WeaponType>> bowTypes;  // one per peer: each places arrows of its own world
  std::vector<std::unique_ptr<WeaponItem>> bows;
  FixedCombatRule rule;
  Engine::ScriptedRandom* random = nullptr;
  std::vector<std::function<void(Engine::GameObject&)>> extraComponents;
  EntityTemplate characterTemplate{"CombatCharacter", [this](Engine::GameObject& go) {
                                     go.AddComponent<Varkendel::CharacterEntity>();
                                     go.AddComponent<ScriptedActionModel>();
                                     go.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
                                     for (const auto& add : extraComponents) add(go);
                                   }};
  HostClientWorlds worlds{{characterTemplate}};

  CombatWorlds() {
    Varkendel::RegisterGameDataKinds();
    fighter->stats.baseStats.hp = 200;
    fighter->stats.baseStats.mp = 100;
    fighter->stats.baseStats.stamina = 100;
    fighter->stats.baseStats.food = 100;
    fighter->stats.baseStats.water = 100;
    fighter->stats.baseStats.atkSpeed = 1;
    swordType->damageInfo.damageType = DamageType::Melee;
    swordType->damageInfo.hitDistance = 3;
    swordType->damageInfo.hitFov = 120;
    sword->weaponType = swordType.get();
    sword->damageAmount.damageElement = fire.get();
    sword->damageAmount.amount.baseAmount = MinMaxFloat{10, 10};
    roundsBox->ammoType = rounds.get();
    roundsBox->maxStack = 200;
    rifleType->requireAmmoType = rounds.get();
    rifleType->damageInfo.damageType = DamageType::Raycast;
    rifleType->damageInfo.missileDistance = 30;
    rifle->weaponType = rifleType.get();
    rifle->ammoCapacity = 30;
    rifle->damageAmount.damageElement = fire.get();
    rifle->damageAmount.amount.baseAmount = MinMaxFloat{5, 5};
    for (GamePeer* peer : {&worlds.host, &worlds.client}) {
      Engine::World::Scope scope(peer->world);
      peer->gameInstance->gameplayRule = &rule;
      peer->gameInstance->characterLayer.Set(kCharacterLayer);
      peer->gameInstance->defaultWeaponItem = sword.get();
      Varkendel::GameInstance::AddDamageElements(std::vector<DamageElement*>{fire.get()});
      Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{sword.get(), roundsBox.get(), rifle.get()});
      Varkendel::GameInstance::AddCharacters(std::vector<BaseCharacter*>{fighter.get()});
    }
    auto scripted = std::make_unique<Engine::ScriptedRandom>();
    random = scripted.get();
    worlds.host.world.SetRandom(std::move(scripted));
  }

  bool Start() { return worlds.Start(); }

  // A fighter at `position` facing +z, owned by `owner`, on both peers (host's copy returned).
  Varkendel::CharacterEntity* Spawn(const Engine::Vector3& position, Engine::ConnectionId owner,
                                    uint32_t* objectId = nullptr) {
    Engine::GameObject* go = characterTemplate.Build(worlds.host.world);
    auto* c = go->GetComponent<Varkendel::CharacterEntity>();
    c->SetDataId(fighter->DataId());
    c->SetLevel(1);
    c->SetCurrentHp(200);
    c->SetCurrentMp(100);
    c->SetCurrentStamina(100);
    c->SetCurrentFood(100);
    c->SetCurrentWater(100);
    go->GetTransform().SetPositionAndRotation(position, Engine::Quaternion::identity);
    {
      Engine::World::Scope scope(worlds.host.world);
      if (!worlds.host.manager->Spawn(*go, owner)) return nullptr;
    }
    const uint32_t id = go->GetComponent<Engine::NetworkIdentity>()->ObjectId();
    if (objectId) *objectId = id;
    if (!worlds.clock.StepUntil([&] { return worlds.client.Find<Varkendel::CharacterEntity>(id) != nullptr; }))
      return nullptr;
    worlds.clock.StepFrames(3);
    return c;
  }

  static ScriptedActionModel* ModelOf(Varkendel::CharacterEntity* c) {
    return c->GetGameObject().GetComponent<ScriptedActionModel>();
  }
  void HoldSword(Varkendel::CharacterEntity* c) {
    auto set = std::make_shared<EquipWeapons>();
    set->rightHand = CharacterItem::Create(*sword);
    c->SetEquipWeapons(set);
  }
  // The rifle in the right hand with `loaded` rounds in its magazine and a box of `spare` more.
  void HoldRifle(Varkendel::CharacterEntity* c, int16_t loaded, int32_t spare) {
    auto set = std::make_shared<EquipWeapons>();
    set->rightHand = CharacterItem::Create(*rifle);
    set->rightHand->ammo = loaded;
    c->SetEquipWeapons(set);
    if (spare > 0) c->NonEquipItems().Add(CharacterItem::Create(*roundsBox, 1, spare));
  }
  // Pooled copies of damage objects keep their trigger shape and their body.
  static void RegisterPooledShapes() {
    Varkendel::RegisterSphereColliderKind();
    if (!Engine::ComponentTypes::Find("Rigidbody")) Engine::Content::RegisterComponent<Engine::Rigidbody>("Rigidbody");
  }
  // The bow in the right hand: 10 fire per arrow, an arrow a pooled trigger sphere of radius 0.2.
  void HoldBow(Varkendel::CharacterEntity* c) {
    if (bows.empty()) MakeBows();
    auto set = std::make_shared<EquipWeapons>();
    set->rightHand = CharacterItem::Create(*bows.front());
    c->SetEquipWeapons(set);
  }

 private:
  void MakeBows() {
    RegisterPooledShapes();
    for (GamePeer* peer : {&worlds.host, &worlds.client}) {
      Engine::World::Scope scope(peer->world);
      Engine::GameObject* arrow = Engine::GameObject::Create(peer->world, "Arrow");
      arrow->SetActive(false);
      auto* missile = arrow->AddComponent<Varkendel::MissileDamageEntity>();
      missile->poolSize = 2;
      auto* sphere = arrow->AddComponent<Engine::SphereCollider>();
      sphere->SetRadius(0.2f);
      sphere->SetIsTrigger(true);
      arrow->AddComponent<Engine::Rigidbody>();
      bowTypes.push_back(Named<WeaponType>("TestBowType"));
      bowTypes.back()->damageInfo.damageType = DamageType::Missile;
      bowTypes.back()->damageInfo.missileDistance = 10;
      bowTypes.back()->damageInfo.missileSpeed = 5;
      bowTypes.back()->damageInfo.missileDamageEntity = missile;
      bows.push_back(Named<WeaponItem>("TestBow"));
      bows.back()->weaponType = bowTypes.back().get();
      bows.back()->damageAmount.damageElement = fire.get();
      bows.back()->damageAmount.amount.baseAmount = MinMaxFloat{10, 10};
      Varkendel::GameInstance::AddItems(std::vector<BaseItem*>{bows.back().get()});
    }
  }
};

}  // namespace TestSupport
