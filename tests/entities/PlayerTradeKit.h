/*
 * Builds a host world and two client worlds on a loopback network, spawns three characters on the
 * host and turns what they do to each other into short text lines a test can compare. Start must
 * succeed before anything else is used: it registers the template, spawns, finds the clients'
 * copies and attaches the listeners. A step then runs in one peer's world; the two client runners
 * also advance the shared clock, so the calls reach the other peers. What the clients hear goes
 * into their own lists, while notices and rewards are read back from the host's fake manager.
 * ClearRecords empties both kinds between phases.
 */
#pragma once

// Two players on a host, one owned by each of its two clients and standing side by side, for
// the player-to-player requests (trades and invitations). Each owner's client records what the
// server told it; the host records the notices and rewards it sent.

#include <algorithm>
#include <functional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/ComponentTypes.h"
#include "engine/physics/PrimitiveColliders.h"
#include "entities/PlayerTestKit.h"
#include "support/FakeGameNetworkManager.h"
#include "support/HostOwnerObserverWorlds.h"
#include "support/LoopbackSpawnNetwork.h"

namespace PlayerTest {

// The listeners attached by Start keep references to aHeard and bHeard, so a started object must
// stay at its address: copying or moving it would leave the entities writing into the old lists.
class TwoPlayerWorlds {
 public:
  using Type = GameMessage::Type;
  using Stacks = std::vector<std::pair<const BaseItem*, int16_t>>;

  TestSupport::HostOwnerObserverWorlds worlds;
  TestItems items;
  DefaultGameplayRule rule;
  // Registration and the three spawns use this same object, so a component added to it appears on
  // A, B and C alike.
  TestSupport::EntityTemplate playerTemplate = Template();
  // On the host: A is owned by the owner's client, B by the observer's, C by the host's own.
  BasePlayerCharacterEntity* a = nullptr;
  BasePlayerCharacterEntity* b = nullptr;
  BasePlayerCharacterEntity* c = nullptr;
  // Network object ids, filled in by Spawn. They name the same character on every peer, which is
  // how Start finds A and B on the clients and how requests name their target.
  uint32_t aId = 0, bId = 0, cId = 0;
  // A and B on their owners' clients, and what those clients heard.
  BasePlayerCharacterEntity* aOwner = nullptr;
  BasePlayerCharacterEntity* bOwner = nullptr;
  // Lines stand in order of arrival, so comparing a whole list also checks the sequence of the
  // server's calls.
  std::vector<std::string> aHeard, bHeard;

  static TestSupport::EntityTemplate Template() {
    TestSupport::EntityTemplate t = PlayerTemplate();
    // The earlier fill is copied before t.fill is replaced; the new function calls the copy first
    // and then adds the collider to what it built.
    auto fill = t.fill;
    t.fill = [fill](Engine::GameObject& go) {
      fill(go);
      go.AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    };
    return t;
  }

  bool Start() {
    TestSupport::LoopbackSpawnNetwork::RegisterIdentityCopy();
    // The registry is reached through static calls and Start runs for every test, so a former test
    // in the same process may already have registered the collider.
    if (!Engine::ComponentTypes::Find(std::type_index(typeid(Engine::SphereCollider))))
      Engine::ComponentTypes::Register<Engine::SphereCollider>("SphereCollider");
    // Every peer has its own game instance and world, so rules and items are set up three times,
    // each time with that peer's world current.
    for (TestSupport::GamePeer* peer : {&worlds.host, &worlds.owner, &worlds.observer}) {
      Engine::World::Scope scope(peer->world);
      // The values false and 0 are the normal setup; the tests switch the host to true and 1 when
      // goods must not fit, and then come back to these.
      ConfigureInstance(*peer->gameInstance, rule, false, 0);
      // A stands at x 0 and B at x 1, well within 3. A test that moves B to x 10 gets the request
      // refused as too far.
      peer->gameInstance->conversationDistance = 3;
      peer->gameInstance->correctionDistance = 1;
      peer->gameInstance->dismantleFilter.includeJunk = true;
      items.Register();
    }
    worlds.Register(playerTemplate);
    if (!worlds.Start()) return false;
    a = worlds.Spawn<BasePlayerCharacterEntity>(playerTemplate, worlds.ownerConnection, aId, {0, 0, 0});
    b = worlds.Spawn<BasePlayerCharacterEntity>(playerTemplate, worlds.observerConnection, bId, {1, 0, 0});
    // C is 1 unit from A and about 1.41 from B, so it can ask either of them without being moved
    // first.
    c = worlds.Spawn<BasePlayerCharacterEntity>(playerTemplate, worlds.host.manager->ClientConnectionId(), cId,
                                                {0, 0, 1});
    if (!a || !b || !c) return false;
    aOwner = worlds.owner.Find<BasePlayerCharacterEntity>(aId);
    bOwner = worlds.observer.Find<BasePlayerCharacterEntity>(bId);
    Engine::World::Scope scope(worlds.host.world);
    int n = 0;
    for (BasePlayerCharacterEntity* player : {a, b, c}) {
      // Yields "A", "B" and "C" in spawn order. The clients' recorded lines print these names, and
      // NameOf returns the same letters for the connections.
      const std::string name(1, static_cast<char>('A' + n++));
      player->SetId(name);
      player->SetCharacterName(name);
      Fill(*player, {});
    }
    Listen(*aOwner, aHeard);
    Listen(*bOwner, bHeard);
    Settle();
    return true;
  }

  // Lets every call in flight arrive.
  void Settle() { worlds.clock.StepFrames(3); }

  // Replaces the whole carried list on the host, so earlier stacks are gone. A null item makes an
  // empty slot, which keeps the slot numbers of the stacks after it.
  void Carry(BasePlayerCharacterEntity& player, const Stacks& stacks) {
    Engine::World::Scope scope(worlds.host.world);
    std::vector<CharacterItemPtr> carried;
    for (const auto& [item, amount] : stacks)
      carried.push_back(item ? CharacterItem::Create(*item, 1, amount) : CharacterItem::CreateEmptySlot());
    player.SetNonEquipItems(carried);
    // Rebuilds the caches at once, so a request made right after this does not work from those of
    // the former list.
    player.ForceMakeCaches();
  }
  // Carried stacks as "<item name> <amount>", in slot order; empty slots are skipped.
  static std::vector<std::string> Carried(const BasePlayerCharacterEntity& player) {
    // Because empty slots are skipped, a position in the result is not a slot number: with slot 0
    // empty and potions in slot 1, the potions come first.
    std::vector<std::string> out;
    for (size_t i = 0; i < player.NonEquipItems().Count(); ++i) {
      const CharacterItemPtr& item = player.NonEquipItems()[i];
      // A slot counts as empty in three ways: no object, an amount of zero or less, or an object
      // without item data.
      if (!item || item->amount <= 0 || !item->GetItem()) continue;
      out.push_back(item->GetItem()->Id() + " " + std::to_string(item->amount));
    }
    return out;
  }

  // The notices the host sent, as "<player> <code>".
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& m : worlds.host.gameManager->messages) out.push_back(NameOf(m.connection) + " " + Code(m.type));
    return out;
  }
  // The reward notices the host sent, as "<player> item <data id> <amount>" or "<player> gold <amount>".
  std::vector<std::string> Rewards() const {
    using Kind = TestSupport::FakeGameNetworkManager::RewardKind;
    std::vector<std::string> out;
    for (const auto& r : worlds.host.gameManager->rewards) {
      const std::string who = NameOf(r.connection);
      if (r.kind == Kind::Item) out.push_back(who + " item " + ItemName(r.dataId) + " " + std::to_string(r.amount));
      if (r.kind == Kind::Gold) out.push_back(who + " gold " + std::to_string(r.amount));
      // Experience has the form "<player> exp <amount>". A reward of a kind that none of these
      // three tests matches adds no line.
      if (r.kind == Kind::Exp) out.push_back(who + " exp " + std::to_string(r.amount));
    }
    return out;
  }
  void ClearRecords() {
    worlds.host.gameManager->messages.clear();
    worlds.host.gameManager->rewards.clear();
    aHeard.clear();
    bHeard.clear();
  }
  // Uses the number and not a name, so the expectations pin the enum's values: inserting a message
  // type before a tested one makes them fail.
  static std::string Code(Type type) { return std::to_string(static_cast<int>(type)); }

  // Runs `step` on the host's server side.
  void OnHost(const std::function<void()>& step) {
    // The clock does not move here. Host state can be checked straight away, but calls to the
    // clients stay in flight until a later Settle or clock step.
    Engine::World::Scope scope(worlds.host.world);
    step();
  }
  // Runs `step` on a client and lets its calls arrive.
  void OnOwner(const std::function<void()>& step) {
    {
      // The inner block ends the scope before Settle, so the client's world is no longer the
      // current one while the clock steps the peers.
      Engine::World::Scope scope(worlds.owner.world);
      step();
    }
    Settle();
  }
  void OnObserver(const std::function<void()>& step) {
    {
      Engine::World::Scope scope(worlds.observer.world);
      step();
    }
    Settle();
  }

 private:
  // Any connection other than A's and B's reads as "C", the host's own included.
  std::string NameOf(Engine::ConnectionId connection) const {
    if (connection == worlds.ownerConnection) return "A";
    if (connection == worlds.observerConnection) return "B";
    return "C";
  }
  // An id that belongs to none of the three test items is printed as a number, so an unexpected
  // reward still shows up in a failed comparison. The casts give the braced list one element type,
  // which the loop needs.
  std::string ItemName(int32_t dataId) const {
    for (const BaseItem* item :
         {static_cast<const BaseItem*>(items.ore.get()), static_cast<const BaseItem*>(items.pelt.get()),
          static_cast<const BaseItem*>(items.potion.get())})
      if (item->DataId() == dataId) return item->Id();
    return std::to_string(dataId);
  }
  static std::string NameOfEntity(const BasePlayerCharacterEntity* player) {
    return player ? player->CharacterName() : std::string("nobody");
  }
  // Lines starting with "other" report the trade partner's side as this client sees it; those
  // without it report the player's own.
  static void Listen(BasePlayerCharacterEntity& owner, std::vector<std::string>& heard) {
    using State = Varkendel::DealingState;
    // A local helper, so the handlers capture it by value: they run long after Listen has
    // returned. The list is captured by reference because it outlives the call.
    auto state = [](State s) { return std::to_string(static_cast<int>(s)); };
    owner.onShowDealingRequestDialog.Add(
        [&heard](BasePlayerCharacterEntity* p) { heard.push_back("request from " + NameOfEntity(p)); });
    owner.onShowDealingDialog.Add(
        [&heard](BasePlayerCharacterEntity* p) { heard.push_back("trade with " + NameOfEntity(p)); });
    owner.onShowPartyInvitationDialog.Add(
        [&heard](BasePlayerCharacterEntity* p) { heard.push_back("party invitation from " + NameOfEntity(p)); });
    owner.onShowGuildInvitationDialog.Add(
        [&heard](BasePlayerCharacterEntity* p) { heard.push_back("guild invitation from " + NameOfEntity(p)); });
    owner.onUpdateDealingState.Add([&heard, state](State s) { heard.push_back("state " + state(s)); });
    owner.onUpdateAnotherDealingState.Add([&heard, state](State s) { heard.push_back("other state " + state(s)); });
    owner.onUpdateDealingGold.Add([&heard](int32_t g) { heard.push_back("gold " + std::to_string(g)); });
    owner.onUpdateAnotherDealingGold.Add([&heard](int32_t g) { heard.push_back("other gold " + std::to_string(g)); });
    // Writes " slot:amount" for each offer in list order: ten ore from slot 0 become "items 0:10",
    // and an empty offer leaves the bare word "items".
    auto items = [](const Varkendel::DealingCharacterItems& offers) {
      std::string out;
      for (const auto& offer : offers.items)
        out += " " + std::to_string(offer.nonEquipIndex) + ":" + std::to_string(offer.characterItem->amount);
      return out;
    };
    owner.onUpdateDealingItems.Add(
        [&heard, items](const Varkendel::DealingCharacterItems& o) { heard.push_back("items" + items(o)); });
    owner.onUpdateAnotherDealingItems.Add(
        [&heard, items](const Varkendel::DealingCharacterItems& o) { heard.push_back("other items" + items(o)); });
    owner.onShowNpcDialog.Add([&heard](int32_t id) { heard.push_back("npc dialog " + std::to_string(id)); });
  }
};

}  // namespace PlayerTest
