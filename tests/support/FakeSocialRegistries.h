/*
 * Most operations turn their arguments into one line of text and append it to a shared list
 * through Record, so a test can check both what was asked and in which order. The two invitation
 * checks go through Invite, which records the attempt and then looks the invited player up. The
 * guild skill query is answered from a map and leaves no entry in the list. Apart from that list,
 * operations change nothing: creating a guild, for instance, adds no skill levels.
 */
#pragma once

// Stands in for the network manager's party and guild registries where the player's requests are
// concerned: records every operation a request hands on ("<operation> <requester id> <args>"),
// lets each invitation check pass or refuse, and holds guild skill levels by guild id. While it
// lives it is its world's IPlayerSocialRegistries, so the player's requests come here.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkBehaviour.h"
#include "entities/player/IPlayerSocialRegistries.h"
#include "kinds/net_api/INetPlayerCharacter.h"

namespace TestSupport {

class FakeSocialRegistries : public Varkendel::IPlayerSocialRegistries {
 public:
  using Character = Varkendel::INetPlayerCharacter;
  std::vector<std::string> calls;
  // Whether the party or guild rules let an invitation through (the invited player is looked up
  // by object id among the host's spawned players).
  bool invitationsPass = true;
  // guild id -> guild skill data id -> level
  std::map<int32_t, std::map<int32_t, int16_t>> guildSkillLevels;

  // The world is held by reference and used again in the destructor, so it must outlive this
  // object.
  explicit FakeSocialRegistries(Engine::World& world) : world_(world) {
    world_.RegisterSingle<Varkendel::IPlayerSocialRegistries>(this);
  }
  ~FakeSocialRegistries() override { world_.UnregisterSingle<Varkendel::IPlayerSocialRegistries>(this); }
  // A copy would unregister itself on destruction without ever having been registered, so copying
  // is ruled out.
  FakeSocialRegistries(const FakeSocialRegistries&) = delete;
  FakeSocialRegistries& operator=(const FakeSocialRegistries&) = delete;

  // Sharing experience but not items, requested by id "a", is recorded as "CreateParty a 1 0".
  void CreateParty(Character& c, bool shareExp, bool shareItem) override {
    Record("CreateParty", c, Flag(shareExp) + " " + Flag(shareItem));
  }
  void ChangePartyLeader(Character& c, const std::string& id) override { Record("ChangePartyLeader", c, id); }
  void PartySetting(Character& c, bool shareExp, bool shareItem) override {
    Record("PartySetting", c, Flag(shareExp) + " " + Flag(shareItem));
  }
  bool CanSendPartyInvitation(Character& inviter, uint32_t objectId, Character*& invited) override {
    return Invite("CanSendPartyInvitation", inviter, objectId, invited);
  }
  // The inviter counts as the requester, so its id comes first and the accepter's id follows as
  // the argument.
  void AddPartyMember(Character& inviter, Character& accepter) override {
    Record("AddPartyMember", inviter, accepter.Id());
  }
  void KickFromParty(Character& c, const std::string& id) override { Record("KickFromParty", c, id); }
  void LeaveParty(Character& c) override { Record("LeaveParty", c, ""); }
  void CreateGuild(Character& c, const std::string& name) override { Record("CreateGuild", c, name); }
  void ChangeGuildLeader(Character& c, const std::string& id) override { Record("ChangeGuildLeader", c, id); }
  void SetGuildMessage(Character& c, const std::string& message) override { Record("SetGuildMessage", c, message); }
  // Role 2 named "Officer" that can invite but not kick, with share 10, requested by "a", gives
  // "SetGuildRole a 2 Officer 1 0 10". std::to_string widens the uint8_t values to int, so they
  // appear as digits and not as characters.
  void SetGuildRole(Character& c, uint8_t role, const std::string& name, bool canInvite, bool canKick,
                    uint8_t share) override {
    Record(
        "SetGuildRole", c,
        std::to_string(role) + " " + name + " " + Flag(canInvite) + " " + Flag(canKick) + " " + std::to_string(share));
  }
  void SetGuildMemberRole(Character& c, const std::string& id, uint8_t role) override {
    Record("SetGuildMemberRole", c, id + " " + std::to_string(role));
  }
  bool CanSendGuildInvitation(Character& inviter, uint32_t objectId, Character*& invited) override {
    return Invite("CanSendGuildInvitation", inviter, objectId, invited);
  }
  void AddGuildMember(Character& inviter, Character& accepter) override {
    Record("AddGuildMember", inviter, accepter.Id());
  }
  void KickFromGuild(Character& c, const std::string& id) override { Record("KickFromGuild", c, id); }
  void LeaveGuild(Character& c) override { Record("LeaveGuild", c, ""); }
  void AddGuildSkill(Character& c, int32_t dataId) override { Record("AddGuildSkill", c, std::to_string(dataId)); }
  // The result tells whether the guild is known, not whether it has the skill: a known guild
  // without the skill gives true and level 0, an unknown guild false and level 0. Using find keeps
  // a query from adding entries to the maps.
  bool TryGetGuildSkillLevel(int32_t guildId, int32_t dataId, int16_t& level) override {
    level = 0;
    auto guild = guildSkillLevels.find(guildId);
    if (guild == guildSkillLevels.end()) return false;
    auto skill = guild->second.find(dataId);
    if (skill != guild->second.end()) level = skill->second;
    return true;
  }
  void DepositGuildGold(Character& c, int32_t amount) override {
    Record("DepositGuildGold", c, std::to_string(amount));
  }
  void WithdrawGuildGold(Character& c, int32_t amount) override {
    Record("WithdrawGuildGold", c, std::to_string(amount));
  }
  void FindCharacters(Character& c, const std::string& name) override { Record("FindCharacters", c, name); }
  void AddFriend(Character& c, const std::string& id) override { Record("AddFriend", c, id); }
  void RemoveFriend(Character& c, const std::string& id) override { Record("RemoveFriend", c, id); }
  void GetFriends(Character& c) override { Record("GetFriends", c, ""); }

 private:
  static std::string Flag(bool value) { return value ? "1" : "0"; }
  // Empty args drop the trailing space, so LeaveParty by "a" reads "LeaveParty a". A guild message
  // set to an empty string likewise reads "SetGuildMessage a".
  void Record(const std::string& operation, Character& c, const std::string& args) {
    calls.push_back(args.empty() ? operation + " " + c.Id() : operation + " " + c.Id() + " " + args);
  }
  // Records before deciding, so refused attempts appear in the list too. The out pointer is
  // cleared first, which keeps a caller's old value from surviving a refusal. True is returned
  // exactly when a character was found; a missing manager or an unknown object id gives false even
  // while invitationsPass is set.
  bool Invite(const std::string& operation, Character& inviter, uint32_t objectId, Character*& invited) {
    Record(operation, inviter, std::to_string(objectId));
    invited = nullptr;
    if (!invitationsPass) return false;
    Engine::NetGameManager* manager = inviter.NetworkEntity().Manager();
    invited = manager ? manager->FindSpawned<Character>(objectId) : nullptr;
    return invited != nullptr;
  }

  Engine::World& world_;
};

}  // namespace TestSupport
