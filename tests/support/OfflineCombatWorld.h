#pragma once

#include <memory>

#include "app/HeadlessGameStart.h"
#include "definitions/core/GameInstance.h"
#include "definitions/stats/PlayerCharacter.h"
#include "engine/assets/ContentStore.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/character/CharacterEntity.h"
#include "entities/character/CharacterSkillAndBuffComponent.h"
#include "support/EntityTemplates.h"
#include "support/FixedCombatRule.h"
#include "support/HostClientWorlds.h"
#include "support/NamedRecord.h"
#include "support/ScriptedActionModel.h"
#include "support/TestClock.h"

namespace TestSupport {

// The single-player game's one world (an offline host) with the game's content loaded, for
// fights with shipped records: the fixed combat rule decides hits and resistances, and fighters
// of 200 HP and 100 MP come from a test template (the character with a scripted action model, its
// skill-and-buff upkeep and a sphere collider on the character layer). The clock is driven by hand.
class OfflineCombatWorld {
 public:
  static constexpr int32_t kCharacterLayer = 9;

  FixedCombatRule rule;
  GamePeer peer{"OfflineHost"};
  TestClock clock;
  Engine::ContentReport report;
  std::unique_ptr<PlayerCharacter> fighter = Named<PlayerCharacter>("Fighter");
  EntityTemplate characterTemplate{"OfflineFighter", [](Engine::GameObject& go) {
                                     go.AddComponent<Varkendel::CharacterEntity>();
                                     go.AddComponent<ScriptedActionModel>();
                                     go.AddComponent<Varkendel::CharacterSkillAndBuffComponent>();
                                     go.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
                                     go.SetLayer(kCharacterLayer);
                                   }};

  OfflineCombatWorld() {
    clock.Add(peer.world);
    Engine::World::Scope scope(peer.world);
    report = GameAssets::Scripts::Data::HeadlessGameStart::LoadContent(peer.world, Engine::BuildContentDir());
    fighter->stats.baseStats.hp = 200;
    fighter->stats.baseStats.mp = 100;
    fighter->stats.baseStats.atkSpeed = 1;
    peer.gameInstance->gameplayRule = &rule;
    peer.gameInstance->characterLayer.Set(kCharacterLayer);
    Varkendel::GameInstance::AddCharacters(std::vector<BaseCharacter*>{fighter.get()});
    characterTemplate.RegisterWith(*peer.manager);
    peer.manager->StartOfflineHost();
  }

  Engine::World& World() { return peer.world; }

  // A fighter at `position` facing +z, owned by the player (the host's own client) or by nobody.
  Varkendel::CharacterEntity* Spawn(const Engine::Vector3& position, bool ownedByPlayer) {
    Engine::GameObject* go = characterTemplate.Build(peer.world);
    auto* c = go->GetComponent<Varkendel::CharacterEntity>();
    c->SetDataId(fighter->DataId());
    c->SetLevel(1);
    c->SetCurrentHp(200);
    c->SetCurrentMp(100);
    go->GetTransform().SetPositionAndRotation(position, Engine::Quaternion::identity);
    Engine::World::Scope scope(peer.world);
    const Engine::ConnectionId owner = ownedByPlayer ? peer.manager->ClientConnectionId() : Engine::kNoConnection;
    if (!peer.manager->Spawn(*go, owner)) return nullptr;
    clock.StepFrames(3);
    return c;
  }
};

}  // namespace TestSupport
