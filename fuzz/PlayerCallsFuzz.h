#pragma once

// What the player-call target and the seed writer share: a LAN host whose player Hero stands
// beside Ann, a joined client's live player character, each with gold, banked gold and ore; and
// the input's form, calls of Ann's client to the host, one after another:
//
//   [call index byte][argument length byte][arguments]...
//
// The index is taken modulo the number of the entity's remote calls (registered in the same order
// on every peer, so the seed writer finds them by name). The arguments go as they are: the
// host decodes them as the call's types say.

#include <cmath>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "definitions/character/CharacterAttribute.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/CharacterSkill.h"
#include "definitions/character/EquipWeapons.h"
#include "engine/core/Transform.h"
#include "engine/net/NetMessageIds.h"
#include "engine/net/NetWriter.h"
#include "engine/net/NetworkIdentity.h"
#include "support/PlayerEntitySessionWorlds.h"

namespace Fuzz {

// The calls an input holds, at most this many.
constexpr size_t kMostPlayerCalls = 16;

struct PlayerCall {
  uint8_t index = 0;
  std::span<const uint8_t> args;
};

inline std::vector<PlayerCall> ReadPlayerCalls(std::span<const uint8_t> data) {
  std::vector<PlayerCall> calls;
  size_t at = 0;
  while (at + 2 <= data.size() && calls.size() < kMostPlayerCalls) {
    const uint8_t index = data[at];
    const size_t length = std::min<size_t>(data[at + 1], data.size() - at - 2);
    calls.push_back({index, data.subspan(at + 2, length)});
    at += 2 + length;
  }
  return calls;
}

// What a player holds that a call could grant: everything the session can move between the two
// players, their banks, the world and nothing (nothing may come from nowhere).
struct PlayerHoldings {
  int64_t gold = 0;  // in pockets, banks and guilds
  int64_t cash = 0;
  std::map<int32_t, int64_t> items;  // data id -> carried, equipped and wielded amounts
  int64_t levels = 0;                // levels and experience: no call rewards any
  int64_t exp = 0;
  int64_t statPoints = 0;   // spent points count where they went: attribute amounts
  int64_t skillPoints = 0;  // and skill levels

  void Add(const Varkendel::BasePlayerCharacterEntity& player) {
    gold += player.Gold();
    gold += player.UserGold();
    cash += player.UserCash();
    levels += player.Level();
    exp += player.Exp();
    statPoints += player.StatPoint();
    skillPoints += player.SkillPoint();
    const auto item = [&](const CharacterItemPtr& stack) {
      if (stack && stack->dataId != 0 && stack->amount > 0) items[stack->dataId] += stack->amount;
    };
    for (const CharacterItemPtr& stack : player.NonEquipItems()) item(stack);
    for (const CharacterItemPtr& stack : player.EquipItems()) item(stack);
    for (const EquipWeaponsPtr& set : player.SelectableWeaponSets()) {
      if (!set) continue;
      item(set->rightHand);
      item(set->leftHand);
    }
    for (const CharacterAttributePtr& attribute : player.Attributes())
      if (attribute) statPoints += attribute->amount;
    for (const CharacterSkillPtr& skill : player.Skills())
      if (skill) skillPoints += skill->level;
  }
  // True when nothing here is more than in `before`.
  bool WithinThoseOf(const PlayerHoldings& before) const {
    if (gold > before.gold || cash > before.cash || levels > before.levels || statPoints > before.statPoints ||
        skillPoints > before.skillPoints)
      return false;
    if (levels == before.levels && exp > before.exp) return false;
    for (const auto& [dataId, amount] : items) {
      auto it = before.items.find(dataId);
      if (amount > (it == before.items.end() ? 0 : it->second)) return false;
    }
    return true;
  }
};

inline bool Finite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(const Engine::Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

class PlayerCallsSession {
 public:
  TestSupport::PlayerEntitySessionWorlds worlds;
  TestSupport::SessionPeer* ann = nullptr;
  Varkendel::BasePlayerCharacterEntity* hero = nullptr;         // on the host
  Varkendel::BasePlayerCharacterEntity* annOnHost = nullptr;    // the entity the calls reach
  Varkendel::BasePlayerCharacterEntity* annOnClient = nullptr;  // while Ann's client has it

  // False when the session did not come up (a fault of the set-up, not of an input).
  bool Start() {
    using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
    TestSupport::SessionPeer& host = worlds.host;
    worlds.StartHost(GameStartType::Host, Holding(host.Record("hero-1", "Hero")));
    ann = &worlds.JoinPlayer(Holding(host.Record("ann-1", "Ann")));
    if (!worlds.clock.StepUntil([&] { return TestSupport::PlayerEntitySessionWorlds::Owning(*ann) != nullptr; }))
      return false;
    annOnClient = TestSupport::PlayerEntitySessionWorlds::Owning(*ann);
    annOnHost = worlds.OnHost("ann-1");
    hero = worlds.OnHost("hero-1");
    return annOnHost && hero && annOnClient && annOnClient->Calls().Count() > 0;
  }

  // Ann's client sends the call as a raw remote call of its player entity, while it has one (a
  // client the host dropped for a malformed call has none).
  void Send(const PlayerCall& call) {
    Engine::World::Scope scope(ann->world);
    annOnClient = TestSupport::PlayerEntitySessionWorlds::Owning(*ann);
    Engine::NetworkIdentity* identity = annOnClient ? annOnClient->Identity() : nullptr;
    if (!identity || !ann->manager->IsClientConnected()) return;
    const uint32_t index = call.index % static_cast<uint32_t>(annOnClient->Calls().Count());
    const uint32_t object = identity->ObjectId();
    const uint32_t behaviour = annOnClient->BehaviourIndex();
    ann->manager->ClientSendMessage(Engine::NetMessageIds::kRemoteCall, Engine::Delivery::ReliableOrdered,
                                    [&](Engine::NetWriter& w) {
                                      w.WritePackedUInt(object);
                                      w.WritePackedUInt(behaviour);
                                      w.WritePackedUInt(index);
                                      w.WriteBytes(call.args);
                                    });
  }

  PlayerHoldings Holdings() const {
    PlayerHoldings holdings;
    if (hero) holdings.Add(*hero);
    if (annOnHost) holdings.Add(*annOnHost);
    for (const auto& [id, guild] : worlds.host.manager->State().guilds) holdings.gold += guild.gold;
    return holdings;
  }

 private:
  std::shared_ptr<PlayerCharacterData> Holding(std::shared_ptr<PlayerCharacterData> record) const {
    record->SetGold(500);
    record->SetUserGold(200);
    record->SetStatPoint(3);
    record->SetSkillPoint(2);
    record->SetCurrentHp(10);
    for (int16_t amount : {int16_t{7}, int16_t{20}}) {
      record->NonEquipItems().Add(CharacterItem::Create(*worlds.host.ore, 1, amount));
    }
    return record;
  }
};

}  // namespace Fuzz
