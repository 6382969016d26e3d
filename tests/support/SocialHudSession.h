#pragma once

// A LAN session of the social windows: a host whose own player is Hero and clients that play
// through the game's shipped gameplay HUD (HudSessionWorlds), each with the shared dialogs and the
// game's English texts, driven through the UI driver. Paths are below "GamePlayUi/" unless they
// name the shared dialogs ("GlobalDialog/...").

#include <deque>
#include <memory>
#include <string>

#include "base/text/TranslationManager.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "screens/hud/GamePlayUi.h"
#include "support/HudSessionWorlds.h"
#include "support/SharedDialogs.h"

namespace TestSupport {

class SocialHudSession : public HudSessionWorlds {
 public:
  struct Player {
    Client* client = nullptr;
    std::unique_ptr<SharedDialogs> dialogs;
    Varkendel::PlayerCharacterEntity* onHost = nullptr;
    std::string id;
    Engine::UiDriver& Ui() const { return *client->ui; }
    Engine::World& World() const { return client->World(); }
  };
  std::deque<Player> players;

  // Starts the host with Hero; no client yet.
  void StartWithHero() {
    StartHost(GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType::Host, host.Record("hero-1", "Hero"));
  }
  // Joins a client with the record until its HUD root and owning character are up; null when
  // either did not come (the test's assertion names which).
  Player* Join(std::shared_ptr<PlayerCharacterData> record) {
    Player& player = players.emplace_back();
    player.id = record->Id();
    player.client = &JoinWithHud(std::move(record));
    if (!player.client->report.Clean()) return nullptr;
    player.dialogs = std::make_unique<SharedDialogs>(player.World());
    {
      Engine::World::Scope scope(player.World());
      GameAssets::Scripts::Interface::TranslationManager::LoadLanguage();
    }
    if (!clock.StepUntil([&] { return Root(player) && Owning(player); })) return nullptr;
    player.onHost = OnHost(player.id);
    return player.onHost ? &player : nullptr;
  }
  Varkendel::PlayerCharacterEntity* Hero() const { return OnHost("hero-1"); }

  static GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi* Root(const Player& p) {
    return p.World().Single<GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi>();
  }
  static Varkendel::BasePlayerCharacterEntity* Owning(const Player& p) {
    return HudSessionWorlds::Owning(*p.client->peer);
  }
  // The entity with the host entity's object id as `p`'s world knows it.
  static Varkendel::BasePlayerCharacterEntity* Seen(const Player& p, const Varkendel::BaseGameEntity& onHost) {
    Engine::World::Scope scope(p.World());
    return p.client->peer->manager->FindSpawned<Varkendel::BasePlayerCharacterEntity>(onHost.ObjectId());
  }

  // Clicks the path in `p`'s world, then steps one frame; false when nothing was hit.
  bool Click(const Player& p, const std::string& path) {
    bool hit = false;
    {
      Engine::World::Scope scope(p.World());
      hit = p.Ui().Click(path);
    }
    clock.StepFrames(1);
    return hit;
  }
  bool Shows(const Player& p, const std::string& path) const {
    Engine::World::Scope scope(p.World());
    return p.Ui().IsActive(path);
  }
  std::string Read(const Player& p, const std::string& path) const {
    Engine::World::Scope scope(p.World());
    return p.Ui().ReadText(path);
  }
  // Steps until `done()` holds, read in `p`'s world.
  template <class F>
  bool Until(const Player& p, F&& done) {
    return clock.StepUntil([&] {
      Engine::World::Scope scope(p.World());
      return done();
    });
  }
  template <class F>
  bool OnHostUntil(F&& done) {
    return clock.StepUntil([&] {
      Engine::World::Scope scope(host.world);
      return done();
    });
  }
  // Answers the open shared message dialog of `p` with the button `answer` (Yes, No, Okay).
  bool Answer(const Player& p, const std::string& answer) {
    return Shows(p, "GlobalDialog/MessageDialog/Window") && Click(p, "GlobalDialog/MessageDialog/Window/" + answer);
  }
};

}  // namespace TestSupport
