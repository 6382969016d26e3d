/*
 * Answers party and guild questions for the reward split. Of first takes an IMonsterRewardGroups
 * registered in the world; failing that, it wraps the network manager in an adapter, provided the
 * manager belongs to that same world. The adapter copies party data into the caller's Party and
 * passes guild calls straight on.
 */
#include <memory>

#include "engine/core/World.h"
#include "entities/monster/IMonsterRewardGroups.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "net/BaseGameNetworkManager.h"
#include "net/social/GuildData.h"
#include "net/social/PartyData.h"

namespace Varkendel {

namespace {
// The game's network manager seen through the reward split's interface.
class NetworkManagerGroups : public IMonsterRewardGroups {
 public:
  explicit NetworkManagerGroups(BaseGameNetworkManager& manager) : manager_(manager) {}

  bool TryGetParty(int32_t partyId, Party& party) override {
    PartyData* data = nullptr;
    // An unknown party returns false with the caller's Party unchanged.
    if (!manager_.TryGetParty(partyId, data) || !data) return false;
    party.shareExp = data->shareExp;
    party.shareItem = data->shareItem;
    party.memberCount = data->CountMember();
    party.onlineMembers.clear();
    for (const std::string& id : data->GetMemberIds()) {
      INetPlayerCharacter* member = nullptr;
      // Members without a player character here are skipped, so onlineMembers can be shorter than
      // memberCount: a party of four with one such member counts 4 and lists at most 3.
      if (!manager_.TryGetPlayerCharacterById(id, member) || !member) continue;
      auto* entity = dynamic_cast<BasePlayerCharacterEntity*>(&member->NetworkEntity());
      if (entity) party.onlineMembers.push_back(entity);
    }
    return true;
  }
  bool TryGetGuildShare(int32_t guildId, const std::string& characterId, uint8_t& percentage) override {
    GuildData* guild = nullptr;
    if (!manager_.TryGetGuild(guildId, guild) || !guild) return false;
    percentage = guild->ShareExpPercentage(characterId);
    return true;
  }
  void IncreaseGuildExp(BasePlayerCharacterEntity& player, int32_t exp) override {
    manager_.IncreaseGuildExp(player, exp);
  }

 private:
  BaseGameNetworkManager& manager_;
};
}  // namespace

IMonsterRewardGroups* MonsterRewardGroups::Of(Engine::World& world) {
  if (auto* registered = world.Single<IMonsterRewardGroups>()) return registered;
  BaseGameNetworkManager* manager = BaseGameNetworkManager::Instance();
  // A manager running another world must not answer for this one; the caller gets null and has to
  // cope without groups.
  if (!manager || &manager->GetWorld() != &world) return nullptr;
  // One adapter per manager: the manager outlives every monster that asks for it.
  thread_local BaseGameNetworkManager* adapted = nullptr;
  thread_local std::unique_ptr<NetworkManagerGroups> adapter;
  // The adapter holds a reference to its manager, so a different manager needs a new one. The
  // thread keeps ownership: callers must not delete the result or hold it across a change of
  // manager.
  if (adapted != manager || !adapter) {
    adapter = std::make_unique<NetworkManagerGroups>(*manager);
    adapted = manager;
  }
  return adapter.get();
}

}  // namespace Varkendel
