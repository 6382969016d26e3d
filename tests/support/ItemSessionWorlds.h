#pragma once

// A LAN session for the item windows: a host and one client whose player ("Ann") plays through the
// shipped gameplay HUD, the same item definitions known to every world under the same ids, the
// game's shared dialogs on the client, and the driver's gestures each followed by a frame. The
// item set is the test's own: `Items` is made once per world, the host's first.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/text/TranslationManager.h"
#include "definitions/character/CharacterItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "entities/player/PlayerCharacterEntity.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/hud/UINoticeHandlers.h"
#include "screens/items/UICharacterItem.h"
#include "support/HudSessionWorlds.h"
#include "support/SharedDialogs.h"
#include "ui/kit/TextWrapper.h"

namespace TestSupport {

template <class Items>
class ItemSessionWorlds : public HudSessionWorlds {
 public:
  using GamePlayUi = GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;

  std::vector<std::unique_ptr<Items>> items;  // the host's first, then the client's
  HudSessionWorlds::Client* ann = nullptr;
  Varkendel::PlayerCharacterEntity* annOnHost = nullptr;
  std::unique_ptr<SharedDialogs> dialogs;
  // Runs on every world before it starts (game switches the test needs).
  std::function<void(SessionPeer&)> configure;

  // Starts the host and joins Ann with the items `fill` puts in her record; false (with the
  // reason in `failure`) when the session did not come up.
  bool Start(const std::function<void(PlayerCharacterData&, const Items&)>& fill, std::string& failure) {
    items.push_back(std::make_unique<Items>(host));
    if (configure) configure(host);
    preparePeer = [this](SessionPeer& peer) {
      items.push_back(std::make_unique<Items>(peer));
      if (configure) configure(peer);
    };
    StartHost(GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType::Host, host.Record("hero-1", "Hero"));
    auto record = host.Record("ann-1", "Ann");
    fill(*record, *items.front());
    ann = &JoinWithHud(record);
    if (!ann->report.Clean()) {
      failure = ann->report.ToString();
      return false;
    }
    {
      // The fixed interface texts, as the game's translation manager fills them on its first frame.
      Engine::World::Scope scope(ann->World());
      GameAssets::Scripts::Interface::TranslationManager::LoadLanguage();
    }
    dialogs = std::make_unique<SharedDialogs>(ann->World());
    if (!dialogs->service) {
      failure = dialogs->report.ToString();
      return false;
    }
    if (!clock.StepUntil([&] { return Root() != nullptr && Owning() != nullptr; })) {
      failure = "the client's HUD did not come up";
      return false;
    }
    annOnHost = OnHost("ann-1");
    if (!annOnHost) {
      failure = "Ann is not on the host";
      return false;
    }
    clock.StepFrames(2);
    return true;
  }

  // The host's definitions and the client's, by the same ids.
  const Items& HostItems() const { return *items.front(); }
  const Items& ClientItems() const { return *items.back(); }

  GamePlayUi* Root() const { return ann->World().template Single<GamePlayUi>(); }
  Varkendel::BasePlayerCharacterEntity* Owning() const { return HudSessionWorlds::Owning(*ann->peer); }
  Engine::UiDriver& Ui() const { return *ann->ui; }

  bool Click(const std::string& path) {
    Engine::World::Scope scope(ann->World());
    const bool hit = Ui().Click(path);
    clock.StepFrames(1);
    return hit;
  }
  bool IsActive(const std::string& path) const {
    Engine::World::Scope scope(ann->World());
    return Ui().IsActive(path);
  }
  std::string Read(const std::string& path) const {
    Engine::World::Scope scope(ann->World());
    return Ui().ReadRichText(path);
  }
  // Runs `f` on the host's world.
  template <class F>
  auto OnHostWorld(F&& f) {
    Engine::World::Scope scope(host.world);
    return f(*annOnHost);
  }
  // Until the host's record holds what `done` reads, at most a second of frames.
  template <class F>
  bool OnHostUntil(F&& done) {
    return clock.StepUntil([&] {
      Engine::World::Scope scope(host.world);
      return done(*annOnHost);
    });
  }
  // Until the client's world reads what `done` reads, at most a second of frames.
  template <class F>
  bool OnClientUntil(F&& done) {
    return clock.StepUntil([&] {
      Engine::World::Scope scope(ann->World());
      return done();
    });
  }
  // The shown row of the list below `container` whose card shows the item with `id`, named after
  // it so the driver can reach it; empty when no shown row does.
  std::string Row(const std::string& container, const std::string& id) const {
    Engine::World::Scope scope(ann->World());
    for (Engine::Transform* child : Ui().Find(container).GetTransform().Children()) {
      Engine::GameObject& go = child->GetGameObject();
      auto* card = go.template GetComponent<Varkendel::UICharacterItem>();
      if (!card || !go.ActiveSelf() || !card->Item() || card->Item()->Id() != id) continue;
      go.SetName("Row" + id);
      return container + "/Row" + id;
    }
    return {};
  }
  // The text of the newest game-message notice on the client ("" without one).
  std::string LastNotice() const {
    Engine::World::Scope scope(ann->World());
    auto* notices = Root()->GetGameObject().template GetComponentInChildren<Varkendel::UIGameMessageHandler>(true);
    return notices && notices->newMessage ? notices->newMessage->Text() : std::string();
  }
  // The carried amount of the item with `id` in a player's record.
  static int32_t Carried(const Varkendel::PlayerCharacterEntity& player, const std::string& id) {
    int32_t sum = 0;
    for (const CharacterItemPtr& record : player.NonEquipItems().ToVector())
      if (record && record->GetItem() && record->GetItem()->Id() == id) sum += record->amount;
    return sum;
  }
  // The first carried record of the item with `id`, and its index (-1 without one).
  static int32_t IndexOf(const Varkendel::PlayerCharacterEntity& player, const std::string& id) {
    const std::vector<CharacterItemPtr> all = player.NonEquipItems().ToVector();
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i] && all[i]->GetItem() && all[i]->GetItem()->Id() == id) return static_cast<int32_t>(i);
    return -1;
  }
};

}  // namespace TestSupport
