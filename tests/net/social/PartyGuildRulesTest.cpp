// The party and guild checks in their order, with the notice each refusal sends and the player
// it reaches; who receives the group updates; the guild accept order, experience and skills.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/skills/GuildSkill.h"
#include "net/social/OnlineCharacterTimes.h"
#include "support/SocialSessionWorlds.h"

namespace {

using TestSupport::SocialSessionWorlds;
using TestSupport::TestSessionCharacter;
using Varkendel::UpdateGuildMessage;
using Varkendel::UpdatePartyMessage;
using Varkendel::UpdateSocialMemberMessage;
// The values index worlds.players, and are also what Character, Connection and the received
// messages are looked up by.
constexpr int kHero = SocialSessionWorlds::kHero, kAnn = SocialSessionWorlds::kAnn, kBob = SocialSessionWorlds::kBob,
              kCat = SocialSessionWorlds::kCat;

// Tests call the host's manager directly through OnHost and then read what each player's own
// manager received, so a check covers both the refusal and its delivery. A notice names the first
// player "Hero", while that player's member id is written "hero-1".
class PartyGuildRulesTest : public ::testing::Test {
 protected:
  // Registered guild skills outlive the worlds whose registries hold them.
  GuildSkill rally;
  GuildSkill banner;
  // Must stay below the skills: members are destroyed in reverse order, so the worlds go first,
  // while the skills they point to still exist.
  SocialSessionWorlds worlds;
  // Refers into worlds, so it has to be declared after it.
  TestSupport::SessionPeer& host = worlds.host;

  // ASSERT records a fatal failure when the worlds do not start, and the test body is then skipped
  // instead of running without a session.
  void SetUp() override { ASSERT_TRUE(worlds.Start()); }

  Varkendel::BaseGameNetworkManager& Server() { return *host.manager; }
  TestSessionCharacter& Live(int player) { return worlds.Character(player); }
  // Pointer form of Live, for the manager calls that take a possibly null character; others such
  // as CreateParty take a reference.
  Varkendel::INetPlayerCharacter* P(int player) { return &Live(player); }
  // Returns the host's own settings object, not a copy, so a change made here is seen by the next
  // check on the host.
  SocialSystemSetting& Settings() { return *host.gameInstance->socialSystemSetting; }
  TestSupport::SessionNetworkManager& ClientOf(int player) { return worlds.players[player].Manager(); }

  // Runs a host-side action and lets its messages arrive.
  void OnHost(const std::function<void()>& action) {
    {
      // Makes the host's world current for the action only. The inner block ends before Settle, so
      // messages are not delivered while the action's scope is still open.
      Engine::World::Scope scope(host.world);
      action();
    }
    worlds.Settle();
  }

  // The action must produce exactly the listed notices, in that order; an empty list means it must
  // send none. Configure defaults to doing nothing, so only cases that need other settings give a
  // fourth value.
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> notices;  // "<player> <code>"
    std::function<void()> configure = [] {};
  };
  // Each refusal leaves everything as it was, so the cases share one set-up; settings a case
  // changes are put back after it.
  void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      // Saved by value before configure runs and assigned back after the comparison. The
      // comparison is an EXPECT, so a failing case still reaches the restore and the later cases
      // run under the right settings.
      const SocialSystemSetting saved = Settings();
      c.configure();
      // Without this, notices of the previous case would be counted again in this one.
      worlds.ClearReceived();
      OnHost(c.act);
      // Compares the whole list, so a second notice, or one that reaches the wrong player, fails
      // as well as a wrong code.
      EXPECT_EQ(worlds.Notices(), c.notices);
      Settings() = saved;
    }
  }

  // Keeps arrival order and repeats, so a caller can compare the full sequence since the last
  // ClearReceived.
  std::vector<UpdateGuildMessage::UpdateType> GuildTypes(int player) {
    std::vector<UpdateGuildMessage::UpdateType> out;
    for (const UpdateGuildMessage& update : ClientOf(player).guildUpdates) out.push_back(update.type);
    return out;
  }
  // The member updates a player received, "<message id> <type> <member id>".
  std::vector<std::string> MemberUpdates(int player) {
    // The leading message id tells the two kinds of group apart: the tests expect 106 for party
    // members and 108 for guild members. Type 0 is expected on a join and type 2 on a removal.
    std::vector<std::string> out;
    for (const auto& [id, update] : ClientOf(player).memberUpdates)
      out.push_back(std::to_string(id) + " " + std::to_string(static_cast<int>(update.type)) + " " + update.data.id);
    return out;
  }
};

// Where several refusals could apply, the expected code shows which test comes first. The cases
// run in sequence on one set of parties, so a case that changed membership would disturb those
// after it.
TEST_F(PartyGuildRulesTest, PartyChecksRefuseAtTheirFirstFailingStepToTheNamedPlayer) {
  // Hero leads party 1 with Ann; Bob leads party 2; Cat is in none.
  OnHost([&] {
    // Ids follow creation order, so Hero's party is 1 and Bob's is 2. The checks at the end of the
    // test rely on these numbers.
    Server().CreateParty(Live(kHero), false, false);
    Server().AddPartyMember(P(kHero), P(kAnn));
    Server().CreateParty(Live(kBob), false, false);
  });
  // Invitations name their target by object id, unlike kicks and leader changes, which use the
  // character id. The id 999999 in the cases stands for an object that is no player.
  const uint32_t catObject = Live(kCat).ObjectId();
  const uint32_t bobObject = Live(kBob).ObjectId();
  auto& s = Server();
  // The three out-parameters are captured by reference and shared, so each holds what the most
  // recent call wrote when it is read after the cases.
  int32_t id = 0;
  Varkendel::PartyData* party = nullptr;
  Varkendel::INetPlayerCharacter* target = nullptr;
  RunCases({
      {"creating while in a party", [&] { s.CreateParty(Live(kHero), false, false); }, {"Hero 35"}},
      {"a leader change outside a party", [&] { s.ChangePartyLeader(Live(kCat), "Cat-1"); }, {"Cat 36"}},
      {"a leader change by a member", [&] { s.ChangePartyLeader(Live(kAnn), "Ann-1"); }, {"Ann 37"}},
      {"a leader change to a stranger", [&] { s.ChangePartyLeader(Live(kHero), "Cat-1"); }, {"Hero 39"}},
      {"settings by a member", [&] { s.PartySetting(Live(kAnn), true, true); }, {"Ann 37"}},
      {"settings outside a party", [&] { s.PartySetting(Live(kCat), true, true); }, {"Cat 36"}},
      {"inviting outside a party is refused before the target is looked up",
       [&] { s.CanSendPartyInvitation(P(kCat), 999999, target); },
       {"Cat 36"}},
      {"a member may not invite", [&] { s.CanSendPartyInvitation(P(kAnn), catObject, target); }, {"Ann 31"}},
      {"inviting an object that is no player", [&] { s.CanSendPartyInvitation(P(kHero), 999999, target); }, {"Hero 3"}},
      {"inviting someone in another deal",
       [&] {
         // The flag is set and cleared inside the action because RunCases puts back settings only;
         // left on, it would make the later invitations of Cat fail as well.
         Live(kCat).dealing = true;
         s.CanSendPartyInvitation(P(kHero), catObject, target);
         Live(kCat).dealing = false;
       },
       {"Hero 23"}},
      {"inviting someone in another party",
       [&] { s.CanSendPartyInvitation(P(kHero), bobObject, target); },
       {"Hero 38"}},
      {"accepting while in a party", [&] { s.AddPartyMember(P(kHero), P(kBob)); }, {"Bob 35"}},
      {"accepting from an inviter in no party", [&] { s.AddPartyMember(P(kCat), P(kCat)); }, {"Cat 39"}},
      {"accepting into a full party tells the accepting player",
       [&] { s.AddPartyMember(P(kHero), P(kCat)); },
       {"Cat 40"},
       [&] { Settings().maxPartyMember = 2; }},
      {"the leader kicking itself meets the leader test first",
       [&] { s.KickFromParty(Live(kHero), "hero-1"); },
       {"Hero 34"}},
      {"a member without kick rights naming itself", [&] { s.KickFromParty(Live(kAnn), "Ann-1"); }, {"Ann 32"}},
      {"a member with kick rights naming itself",
       [&] { s.KickFromParty(Live(kAnn), "Ann-1"); },
       {"Ann 33"},
       [&] { Settings().partyMemberCanKick = true; }},
      {"kicking a stranger", [&] { s.KickFromParty(Live(kHero), "Cat-1"); }, {"Hero 39"}},
      {"leaving outside a party", [&] { s.LeaveParty(Live(kCat)); }, {"Cat 36"}},
      {"a leader change to the leader itself is allowed", [&] { s.ChangePartyLeader(Live(kHero), "hero-1"); }, {}},
      {"a member may invite when the settings say so",
       [&] { EXPECT_TRUE(s.CanSendPartyInvitation(P(kAnn), catObject, target)); },
       {},
       [&] { Settings().partyMemberCanInvite = true; }},
  });
  // Depends on the last case being the accepted invitation of Cat. Another inviting case added
  // after it would change what target holds here.
  EXPECT_EQ(target, P(kCat));

  // Out-parameters are filled as far as the check read, also on refusal.
  OnHost([&] { EXPECT_FALSE(s.CanKickFromParty(P(kHero), "hero-1", id, party)); });
  // Hero's party was already looked up when the check refused the kick for naming the leader, so
  // its id and pointer are filled in despite the false result.
  EXPECT_EQ(id, 1);
  EXPECT_NE(party, nullptr);
  OnHost([&] { EXPECT_FALSE(s.CanLeaveParty(P(kCat), id, party)); });
  // The previous check left 1 and a non-null party in these variables, so zero and null show that
  // the check writes them itself for a character in no party.
  EXPECT_EQ(id, 0);
  EXPECT_EQ(party, nullptr);
  // A party id that names no party any more counts as none.
  Live(kCat).record.SetPartyId(77);
  // Cat's record holds 77 and no such party exists, so the creation goes through instead of being
  // refused with 35.
  OnHost([&] { s.CreateParty(Live(kCat), false, false); });
  // Ids 1 and 2 went to the set-up and 3 to Hero's refused creation, because a refusal still uses
  // up a number. A change to when ids are taken shows up here.
  EXPECT_EQ(Live(kCat).record.PartyId(), 4) << "the refused creation above took id 3";
  // Silent where this process is not the server, and for a missing character.
  Engine::World::Scope scope(worlds.players[kAnn].peer->world);
  EXPECT_FALSE(ClientOf(kAnn).CanCreateParty(nullptr));
  // Ann is a party member and may leave when the host is asked, so the false result comes from
  // asking on a client.
  EXPECT_FALSE(ClientOf(kAnn).CanLeaveParty(P(kAnn), id, party));
  EXPECT_FALSE(ClientOf(kAnn).CanWarpCharacter(Live(kAnn)));
}

// Follows one party through a leader change, a join, a presence tick, a kick and a leave. Bob
// serves as the counter-check throughout: a member by record, but without a live character to send
// to.
TEST_F(PartyGuildRulesTest, PartyUpdatesReachEveryMemberWithALiveCharacter) {
  // Hero leads, then Bob, then Ann; Bob's character leaves the server but stays a member.
  OnHost([&] {
    // The first flag turns on experience sharing, which Cat's Create update must carry later on.
    Server().CreateParty(Live(kHero), true, false);
    Server().AddPartyMember(P(kHero), P(kBob));
    Server().AddPartyMember(P(kHero), P(kAnn));
    // Takes away only the live character; the later updates still list Bob-1 as a member in second
    // place.
    Server().UnregisterPlayerCharacter(worlds.Connection(kBob));
  });
  worlds.ClearReceived();
  // Naming the current leader is allowed and changes nothing, which makes it a simple way to
  // trigger one party update for each live member.
  OnHost([&] { Server().ChangePartyLeader(Live(kHero), "hero-1"); });
  for (int player : {kHero, kAnn}) EXPECT_EQ(ClientOf(player).partyUpdates.size(), 1u);
  EXPECT_TRUE(ClientOf(kBob).partyUpdates.empty());

  worlds.ClearReceived();
  OnHost([&] { Server().AddPartyMember(P(kHero), P(kCat)); });
  ASSERT_EQ(ClientOf(kCat).partyUpdates.size(), 1u);
  // The newcomer first needs the party itself, with its sharing flags, before member entries have
  // anything to belong to.
  EXPECT_EQ(ClientOf(kCat).partyUpdates[0].type, UpdatePartyMessage::UpdateType::Create);
  EXPECT_TRUE(ClientOf(kCat).partyUpdates[0].shareExp);
  // The newcomer hears the full list in joining order, with itself last, including Bob who is
  // offline.
  EXPECT_EQ(MemberUpdates(kCat),
            (std::vector<std::string>{"106 0 hero-1", "106 0 Bob-1", "106 0 Ann-1", "106 0 Cat-1"}));
  // The last entry is Cat's own. It arrives marked offline and without hit points although Cat is
  // live; the presence tick further down is what reports Cat as online.
  const UpdateSocialMemberMessage& added = ClientOf(kCat).memberUpdates.back().second;
  EXPECT_FALSE(added.isOnline);
  EXPECT_EQ(added.data.currentHp, 0);
  EXPECT_EQ(added.data.level, 3);
  // Members who were already there know the others, so they hear of the newcomer alone.
  for (int player : {kHero, kAnn}) EXPECT_EQ(MemberUpdates(player), (std::vector<std::string>{"106 0 Cat-1"}));
  EXPECT_TRUE(ClientOf(kBob).memberUpdates.empty());

  // A tick well after Bob left: each live member hears all four members, Bob as offline.
  worlds.clock.StepSeconds(2.5f);
  worlds.ClearReceived();
  // Moves the timer's last run to the present, so the 1.1 second step that follows gives a single
  // round: four entries for each player instead of eight or none.
  Server().lastUpdateOnlineCharacterTime = static_cast<float>(Varkendel::OnlineCharacterTimes::Of(host.world).Now());
  worlds.clock.StepSeconds(1.1f);
  worlds.Settle();
  for (int player : {kHero, kAnn, kCat}) {
    SCOPED_TRACE(worlds.players[player].name);
    std::vector<std::string> online;
    for (const auto& [id, update] : ClientOf(player).memberUpdates)
      online.push_back(update.data.id + (update.isOnline ? " on" : " off"));
    // The tick lists members in joining order rather than online first, so Bob keeps second place
    // while offline.
    EXPECT_EQ(online, (std::vector<std::string>{"hero-1 on", "Bob-1 off", "Ann-1 on", "Cat-1 on"}));
  }
  EXPECT_TRUE(ClientOf(kBob).memberUpdates.empty());

  // Bob, not live, is removed without a notice of his own; Ann leaves on her own.
  worlds.ClearReceived();
  OnHost([&] { Server().KickFromParty(Live(kHero), "Bob-1"); });
  // The remaining members each hear one removal, and Bob, having no live character, receives
  // nothing.
  for (int player : {kHero, kAnn, kCat}) EXPECT_EQ(MemberUpdates(player), (std::vector<std::string>{"106 2 Bob-1"}));
  EXPECT_TRUE(ClientOf(kBob).partyUpdates.empty());
  worlds.ClearReceived();
  OnHost([&] { Server().LeaveParty(Live(kAnn)); });
  ASSERT_EQ(ClientOf(kAnn).partyUpdates.size(), 1u);
  // A live player who leaves gets Terminate for the whole party in place of a removal entry about
  // itself, and its record falls back to party 0.
  EXPECT_EQ(ClientOf(kAnn).partyUpdates[0].type, UpdatePartyMessage::UpdateType::Terminate);
  EXPECT_TRUE(MemberUpdates(kAnn).empty());
  EXPECT_EQ(Live(kAnn).record.PartyId(), 0);
  for (int player : {kHero, kCat}) EXPECT_EQ(MemberUpdates(player), (std::vector<std::string>{"106 2 Ann-1"}));
  Varkendel::PartyData* party = nullptr;
  ASSERT_TRUE(Server().TryGetParty(1, party));
  // The party outlives both departures, and the two who remain keep their order.
  EXPECT_EQ(party->GetMemberIds(), (std::vector<std::string>{"hero-1", "Cat-1"}));
}

TEST_F(PartyGuildRulesTest, GuildChecksRefuseAtTheirFirstFailingStepToTheNamedPlayer) {
  // Hero leads guild 1; Ann holds role 1 (invite and kick), Bob role 2 (kick only); Cat is outside.
  Live(kHero).record.SetGold(1000);
  // The order matters: roles belong to an existing guild, and a member must have joined before a
  // role can be set on it. Newcomers start at the lowest role, 5, so Ann and Bob need theirs
  // assigned.
  OnHost([&] {
    Server().CreateGuild(Live(kHero), "Wayfarers");
    Server().SetGuildRole(Live(kHero), 1, "Officer", true, true, 0);
    Server().SetGuildRole(Live(kHero), 2, "Warden", false, true, 0);
    Server().AddGuildMember(P(kHero), P(kAnn));
    Server().AddGuildMember(P(kHero), P(kBob));
    Server().SetGuildMemberRole(Live(kHero), "Ann-1", 1);
    Server().SetGuildMemberRole(Live(kHero), "Bob-1", 2);
  });
  // Fatal on purpose, since the invite, kick and rank cases below mean nothing if Ann and Bob hold
  // other roles.
  ASSERT_EQ(Live(kAnn).record.GuildRole(), 1);
  ASSERT_EQ(Live(kBob).record.GuildRole(), 2);
  const uint32_t catObject = Live(kCat).ObjectId();
  const uint32_t annObject = Live(kAnn).ObjectId();
  auto& s = Server();
  Varkendel::INetPlayerCharacter* target = nullptr;
  // Builds the action for one name case. The player and name are captured by value because the
  // closure runs after this lambda has returned.
  auto create = [&](int player, const std::string& name) {
    return [&, player, name] { s.CreateGuild(Live(player), name); };
  };
  // Sixteen is the longest name accepted, so this string is the upper limit and one letter more is
  // the first refusal.
  const std::string e16(16, 'e');
  std::string accented;  // 16 characters, 32 UTF-8 bytes
  // Each letter takes two bytes but one UTF-16 unit, giving 16 units. A limit counted in bytes
  // would wrongly refuse this name at 32.
  for (int i = 0; i < 16; ++i) accented += "\xC3\xA9";
  std::string faces;  // 9 characters outside the basic plane: 18 UTF-16 units
  // Each face takes two UTF-16 units, so nine give 18 and exceed 16. A limit counted in characters
  // would let them through.
  for (int i = 0; i < 9; ++i) faces += "\xF0\x9F\x98\x80";
  // For names, code 5 is the sign of success: gold is tested after the name, so a creation that is
  // stopped for lack of gold has passed the length tests. Codes 63 and 64 mean too short and too
  // long.
  RunCases({
      {"an empty name", create(kCat, ""), {"Cat 63"}},
      {"a name of one", create(kCat, "A"), {"Cat 63"}},
      {"a name of two passes the names and meets the gold", create(kCat, "Ab"), {"Cat 5"}},
      {"a name of sixteen passes", create(kCat, e16), {"Cat 5"}},
      {"sixteen accented letters are sixteen units", create(kCat, accented), {"Cat 5"}},
      {"a name of seventeen", create(kCat, e16 + "e"), {"Cat 64"}},
      {"nine faces are eighteen units", create(kCat, faces), {"Cat 64"}},
      {"the name is tested before the guild", create(kAnn, "A"), {"Ann 63"}},
      {"creating while in a guild", create(kAnn, "Abc"), {"Ann 47"}},
      {"a founding item missing",
       [&] {
         // The gold lets the creation pass the gold test and reach the item test. It is taken away
         // again because RunCases does not undo changes to a record, and Cat should stay unable to
         // pay.
         Live(kCat).record.SetGold(1000);
         s.CreateGuild(Live(kCat), "Abc");
         Live(kCat).record.SetGold(0);
       },
       {"Cat 6"},
       [&] {
         Settings().createGuildRequireItems = {ItemAmount{host.ore.get(), 1}};
       }},
      {"a leader change outside a guild", [&] { s.ChangeGuildLeader(Live(kCat), "Cat-1"); }, {"Cat 48"}},
      {"a leader change by a member", [&] { s.ChangeGuildLeader(Live(kAnn), "Bob-1"); }, {"Ann 49"}},
      {"a leader change to a stranger", [&] { s.ChangeGuildLeader(Live(kHero), "Cat-1"); }, {"Hero 51"}},
      {"a message by a member", [&] { s.SetGuildMessage(Live(kAnn), "hi"); }, {"Ann 49"}},
      {"a message of 141", [&] { s.SetGuildMessage(Live(kHero), std::string(141, 'm')); }, {"Hero 68"}},
      {"a role past the table", [&] { s.SetGuildRole(Live(kHero), 6, "Ghost", false, false, 0); }, {"Hero 53"}},
      {"a role by a member", [&] { s.SetGuildRole(Live(kAnn), 1, "Boss", true, true, 0); }, {"Ann 49"}},
      {"an empty role name", [&] { s.SetGuildRole(Live(kHero), 1, "", true, true, 0); }, {"Hero 66"}},
      {"a role name of one", [&] { s.SetGuildRole(Live(kHero), 1, "O", true, true, 0); }, {"Hero 66"}},
      {"a role name of seventeen", [&] { s.SetGuildRole(Live(kHero), 1, e16 + "e", true, true, 0); }, {"Hero 67"}},
      {"a member's role set by a member is no available role",
       [&] { s.SetGuildMemberRole(Live(kAnn), "Bob-1", 3); },
       {"Ann 53"}},
      {"a member's role set outside a guild", [&] { s.SetGuildMemberRole(Live(kCat), "Bob-1", 3); }, {"Cat 48"}},
      {"inviting outside a guild", [&] { s.CanSendGuildInvitation(P(kCat), annObject, target); }, {"Cat 48"}},
      {"a role that may not invite", [&] { s.CanSendGuildInvitation(P(kBob), catObject, target); }, {"Bob 42"}},
      {"inviting an object that is no player", [&] { s.CanSendGuildInvitation(P(kAnn), 999999, target); }, {"Ann 3"}},
      {"inviting someone in another deal",
       [&] {
         Live(kCat).dealing = true;
         s.CanSendGuildInvitation(P(kAnn), catObject, target);
         Live(kCat).dealing = false;
       },
       {"Ann 23"}},
      {"inviting a guild member", [&] { s.CanSendGuildInvitation(P(kHero), annObject, target); }, {"Hero 50"}},
      {"accepting while in a guild", [&] { s.AddGuildMember(P(kHero), P(kAnn)); }, {"Ann 47"}},
      {"accepting from an inviter in no guild", [&] { s.AddGuildMember(P(kCat), P(kCat)); }, {"Cat 51"}},
      {"accepting into a full guild",
       [&] { s.AddGuildMember(P(kHero), P(kCat)); },
       {"Cat 52"},
       [&] { Settings().maxGuildMember = 3; }},
      {"kicking the leader is refused before any right", [&] { s.KickFromGuild(Live(kBob), "hero-1"); }, {"Bob 45"}},
      {"kicking oneself", [&] { s.KickFromGuild(Live(kAnn), "Ann-1"); }, {"Ann 44"}},
      {"kicking a higher rank", [&] { s.KickFromGuild(Live(kBob), "Ann-1"); }, {"Bob 46"}},
      {"kicking a stranger", [&] { s.KickFromGuild(Live(kAnn), "Cat-1"); }, {"Ann 51"}},
      {"leaving outside a guild", [&] { s.LeaveGuild(Live(kCat)); }, {"Cat 48"}},
      {"a message of 140 is set", [&] { s.SetGuildMessage(Live(kHero), std::string(140, 'm')); }, {}},
  });
  Varkendel::GuildData* guild = nullptr;
  ASSERT_TRUE(Server().TryGetGuild(1, guild));
  // The refused message of 141 came earlier, and the 140 set by the last case is stored whole, so
  // 140 is the limit itself.
  EXPECT_EQ(guild->guildMessage.size(), 140u);
  // None of Cat's creations may have succeeded, or the join that follows would be refused with 47.
  EXPECT_EQ(Live(kCat).record.GuildId(), 0);

  // Cat joins at the lowest role, which may not kick; at role 2 Bob and Cat may kick each other.
  OnHost([&] { s.AddGuildMember(P(kAnn), P(kCat)); });
  // Role 5 is the last of six and has no kick right, which the next case needs.
  ASSERT_EQ(Live(kCat).record.GuildRole(), 5);
  RunCases({{"a role that may not kick", [&] { s.KickFromGuild(Live(kCat), "Bob-1"); }, {"Cat 43"}}});
  worlds.ClearReceived();
  OnHost([&] {
    // Lower numbers rank higher. Bob at 2 was refused with 46 when naming Ann at 1, while an equal
    // role, as Cat gets here, is no obstacle.
    s.SetGuildMemberRole(Live(kHero), "Cat-1", 2);
    s.KickFromGuild(Live(kCat), "Bob-1");
  });
  EXPECT_TRUE(worlds.Notices().empty());
  EXPECT_FALSE(guild->IsMember("Bob-1"));
  EXPECT_EQ(Live(kBob).record.GuildId(), 0);
  EXPECT_EQ(Live(kBob).guildName, "");
  // Only the last update is compared, because Cat's new role was sent to Bob before the kick.
  EXPECT_EQ(GuildTypes(kBob).back(), UpdateGuildMessage::UpdateType::Terminate);
  // A role-1 member may kick a role-2 member.
  OnHost([&] { s.KickFromGuild(Live(kAnn), "Cat-1"); });
  // Nothing was cleared since the previous kick, so this covers both kicks.
  EXPECT_TRUE(worlds.Notices().empty());
  EXPECT_FALSE(guild->IsMember("Cat-1"));
}

// One guild is carried through a join, a role change, a new leader, experience and skills, and the
// client copies are compared with the host's. Later steps use the state that earlier ones leave
// behind, such as Ann leading.
TEST_F(PartyGuildRulesTest, AcceptedMembersLearnTheGuildInOrderAndRolesExperienceAndSkillsReachEveryMember) {
  Live(kHero).record.SetGold(1000);
  OnHost([&] {
    Server().CreateGuild(Live(kHero), "Wayfarers");
    Server().AddGuildMember(P(kHero), P(kAnn));
    // Set before Bob joins, so that Bob can learn it only from the messages sent on joining.
    Server().SetGuildMessage(Live(kHero), "Drive safe");
  });
  worlds.ClearReceived();
  OnHost([&] { Server().AddGuildMember(P(kHero), P(kBob)); });
  using T = UpdateGuildMessage::UpdateType;
  // Create, a member Add per member, the message, six roles, the three members' roles.
  EXPECT_EQ(ClientOf(kBob).socialLog,
            (std::vector<std::string>{"109 0", "108 0", "108 0", "108 0", "109 2", "109 3", "109 3", "109 3", "109 3",
                                      "109 3", "109 3", "109 4", "109 4", "109 4"}));
  // Member entries are kept in a separate list, so the indexes here count guild messages alone: 0
  // is Create, 1 the message, 2 to 7 the six roles, and 8 to 10 the roles of Hero, Ann and Bob.
  const auto& bobGuild = ClientOf(kBob).guildUpdates;
  for (uint8_t role = 0; role < 6; ++role) EXPECT_EQ(bobGuild[2 + role].guildRole, role);
  EXPECT_EQ(bobGuild[1].guildMessage, "Drive safe");
  EXPECT_EQ(bobGuild[10].characterId, "Bob-1");
  EXPECT_EQ(bobGuild[10].guildRole, 5);
  EXPECT_EQ(MemberUpdates(kBob), (std::vector<std::string>{"108 0 hero-1", "108 0 Ann-1", "108 0 Bob-1"}));
  for (int player : {kHero, kAnn}) EXPECT_EQ(MemberUpdates(player), (std::vector<std::string>{"108 0 Bob-1"}));
  // The client builds its own guild from these messages; the check is fatal because the next line
  // goes through the pointer.
  ASSERT_NE(ClientOf(kBob).State().clientGuild, nullptr);
  EXPECT_EQ(ClientOf(kBob).State().clientGuild->guildMessage, "Drive safe");

  // A share above the settings' largest: the server stores 20, the update carries 50, clients store 20.
  worlds.ClearReceived();
  OnHost([&] { Server().SetGuildRole(Live(kHero), 1, "Officer", true, false, 50); });
  Varkendel::GuildData* guild = nullptr;
  ASSERT_TRUE(Server().TryGetGuild(1, guild));
  EXPECT_EQ(guild->GetRole(1).shareExpPercentage, 20);
  for (int player : {kHero, kAnn, kBob}) {
    ASSERT_EQ(ClientOf(player).guildUpdates.size(), 1u);
    // The update repeats the requested number, so each client has to apply the limit again to end
    // up with the same 20 as the server.
    EXPECT_EQ(ClientOf(player).guildUpdates[0].shareExpPercentage, 50);
    EXPECT_EQ(ClientOf(player).State().clientGuild->GetRole(1).shareExpPercentage, 20);
  }

  // Leadership moves with the roles on both sides.
  OnHost([&] { Server().ChangeGuildLeader(Live(kHero), "Ann-1"); });
  // Ann moves from 5 to 0 and Hero from 0 to the lowest role, 5.
  EXPECT_EQ(Live(kAnn).record.GuildRole(), 0);
  EXPECT_EQ(Live(kHero).record.GuildRole(), 5);
  EXPECT_EQ(ClientOf(kBob).State().clientGuild->leaderId, "Ann-1");

  // Experience by the table 100, 200: 350 from level 1 ends at level 3 with 50 and two points.
  Settings().guildExpTree = {100, 200};
  worlds.ClearReceived();
  OnHost([&] {
    // An increase of zero must send nothing: just one update is expected below for the two calls.
    Server().IncreaseGuildExp(Live(kBob), 0);
    Server().IncreaseGuildExp(Live(kBob), 350);
  });
  // 350 less 100 reaches level 2 with 250 left, and less 200 reaches level 3 with 50. Each level
  // gives one skill point.
  EXPECT_EQ(guild->level, 3);
  EXPECT_EQ(guild->exp, 50);
  EXPECT_EQ(guild->skillPoint, 2);
  for (int player : {kHero, kAnn, kBob}) {
    ASSERT_EQ(GuildTypes(player), (std::vector<T>{T::LevelExpSkillPoint}));
    EXPECT_EQ(ClientOf(player).State().clientGuild->level, 3);
  }

  // Skills: a data id that is no guild skill and a member's request say nothing or 49; the
  // leader raises the skill to its maximum, then 54; with no point left, 55.
  rally.SetName("Rally");
  // With a maximum of 1, a single raise is enough to exhaust this skill.
  rally.maxLevel = 1;
  banner.SetName("Banner");
  banner.maxLevel = 3;
  // Runs through OnHost so that the skills enter the registries of the host's world, where the
  // requests are checked.
  OnHost([&] { Varkendel::GameInstance::AddGuildSkills(std::vector<GuildSkill*>{&rally, &banner}); });
  worlds.ClearReceived();
  OnHost([&] {
    Server().AddGuildSkill(Live(kAnn), 12345);
    Server().AddGuildSkill(Live(kCat), rally.DataId());
    Server().AddGuildSkill(Live(kBob), rally.DataId());
  });
  // Ann's unknown skill and Cat's request from outside the guild are both silent; only Bob, a
  // member who does not lead, gets an answer.
  EXPECT_EQ(worlds.Notices(), (std::vector<std::string>{"Bob 49"}));
  worlds.ClearReceived();
  OnHost([&] { Server().AddGuildSkill(Live(kAnn), rally.DataId()); });
  for (int player : {kHero, kAnn, kBob}) {
    // The new skill level is sent before the remaining points, which drop from 2 to 1.
    ASSERT_EQ(GuildTypes(player), (std::vector<T>{T::SetSkillLevel, T::LevelExpSkillPoint}));
    EXPECT_EQ(ClientOf(player).guildUpdates[0].level, 1);
    EXPECT_EQ(ClientOf(player).guildUpdates[1].skillPoint, 1);
  }
  worlds.ClearReceived();
  OnHost([&] {
    Server().AddGuildSkill(Live(kAnn), rally.DataId());
    Server().AddGuildSkill(Live(kAnn), banner.DataId());
    Server().AddGuildSkill(Live(kAnn), banner.DataId());
  });
  // The first request meets Rally at its maximum, the second spends the last point on Banner
  // without a notice, and the third finds no point left.
  EXPECT_EQ(worlds.Notices(), (std::vector<std::string>{"Ann 54", "Ann 55"}));
  EXPECT_EQ(guild->GetSkillLevel(banner.DataId()), 1);
  int32_t id = 0;
  // The checks below are called directly instead of through OnHost, so the host's world must be
  // made current here.
  Engine::World::Scope scope(host.world);
  // Bob holds the lowest role and may still use the skill, so membership and a learned level are
  // enough; Cat, outside the guild, may not.
  EXPECT_TRUE(Server().CanUseGuildSkill(P(kBob), banner.DataId(), id, guild));
  EXPECT_FALSE(Server().CanUseGuildSkill(P(kCat), banner.DataId(), id, guild));
}

}  // namespace
