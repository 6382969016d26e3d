/*
 * Exercises the party and guild records directly, without a session or connected players. A
 * fixture supplies a current world, whose clock and presence stamps decide who counts as online
 * and whose registries decide which guild skills exist. The tests cover member order, role repair,
 * skill bonuses and the network form. Records are written with NetWriter and read back with
 * NetReader, or compared with bytes put together by hand, so a change to the field order shows up
 * here. Damaged input must throw and leave the receiving record as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "definitions/core/GameInstance.h"
#include "definitions/skills/GuildSkill.h"
#include "engine/core/World.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "net/social/GuildData.h"
#include "net/social/OnlineCharacterTimes.h"
#include "net/social/PartyData.h"
#include "support/GameInstanceBuilder.h"
#include "support/WireBytes.h"

namespace Varkendel {
namespace {

using TestSupport::WireBytes::Bytes;
using TestSupport::WireBytes::Cat;
using TestSupport::WireBytes::I32;
using TestSupport::WireBytes::Of;
using TestSupport::WireBytes::Text;

// A member entry that holds only its id: key, id, empty name, data id, level and four numbers.
Bytes BareMember(const std::string& id) { return Cat({Text(id), Text(id), Text(""), Bytes(4 + 2 + 16, 0)}); }

// The fixed data id 3, level 4 and "name " prefix reappear in the hand-written bytes further down,
// so changing them here breaks that comparison.
SocialCharacterData Member(const std::string& id, int32_t hp = 0) {
  SocialCharacterData m;
  m.id = id;
  m.characterName = "name " + id;
  m.dataId = 3;
  m.level = 4;
  m.currentHp = hp;
  return m;
}

std::vector<std::string> Ids(const std::vector<SocialCharacterData>& members) {
  std::vector<std::string> ids;
  for (const SocialCharacterData& m : members) ids.push_back(m.id);
  return ids;
}

// A world of its own (its presence stamps, its game-data registries), made current.
class SocialRecords : public ::testing::Test {
 protected:
  // Declared before the scope that refers to it, and therefore destroyed after it.
  Engine::World world;
  Engine::World::Scope scope{world};

  // Moves the clock to ten seconds so that a stamp of 0 is old. At time zero, the online and
  // offline stamps would be equal.
  void SetUp() override { world.Step(10.0f); }
  // Online: stamped now. Offline: stamped ten seconds ago.
  void SetPresence(const std::string& id, bool online) {
    // Indexing creates the entry if the id has none yet, so no earlier registration is needed.
    OnlineCharacterTimes::Of(world).Times()[id].lastNotifyTime = online ? world.GetTime().unscaledTime : 0;
  }
};

// Places are A, B, C, D, with B's and then D's given up. Reuse runs backwards through them, so
// joining order alone does not predict the result.
TEST_F(SocialRecords, MemberOrderReusesTheLastVacatedPlace) {
  SocialGroupData group(1, "A");
  for (const char* id : {"B", "C", "D"}) group.AddMember(Member(id));
  group.RemoveMember("B");
  group.RemoveMember("D");
  group.AddMember(Member("E"));  // D's place, the one vacated last
  group.AddMember(Member("F"));  // then B's
  group.AddMember(Member("G"));  // then a new place at the end
  // E sits in the fourth place and F in the second, and G extends the list only once no vacated
  // place is left.
  EXPECT_EQ(group.GetMemberIds(), (std::vector<std::string>{"A", "F", "C", "E", "G"}));
  // The network form follows the same order.
  Engine::NetWriter w;
  group.Serialize(w);
  SocialGroupData read;
  Engine::NetReader r(w.Bytes());
  read.Deserialize(r);
  EXPECT_EQ(read.GetMemberIds(), group.GetMemberIds());
}

// Names and roles come back as two parallel lists, so both are compared to show that a role moves
// with its member.
TEST_F(SocialRecords, DisplayOrderIsLeaderThenOnlineThenOfflineInMemberOrder) {
  GuildData guild(5, "Guild", "A");
  for (const char* id : {"B", "C", "D"}) guild.AddMember(Member(id), 2);
  SetPresence("B", false);
  SetPresence("C", true);
  SetPresence("D", false);
  guild.SetMemberRole("C", 3);
  guild.SetMemberRole("A", 4);  // the leader's own stored role is not shown
  std::vector<SocialCharacterData> members;
  std::vector<uint8_t> roles;
  guild.GetSortedMembers(members, roles);
  // C is the one stamped online and moves up behind the leader; B and D keep their order among
  // themselves.
  EXPECT_EQ(Ids(members), (std::vector<std::string>{"A", "C", "B", "D"}));
  // A shows 0 although 4 is stored for it, and C's 3 has moved to second place along with C.
  EXPECT_EQ(roles, (std::vector<uint8_t>{0, 3, 2, 2}));

  // E takes B's vacated place, so it sorts among the offline members where B was.
  guild.RemoveMember("B");
  guild.AddMember(Member("E"));
  SetPresence("E", false);
  guild.GetSortedMembers(members, roles);
  EXPECT_EQ(Ids(members), (std::vector<std::string>{"A", "C", "E", "D"}));

  // A party whose leader is not a member lists only its members.
  PartyData party(2, "Z");
  // The constructor makes the leader a member, so it has to be taken out again to get a party
  // whose leader is not in the list.
  party.RemoveMember("Z");
  party.AddMember(Member("D"));
  party.AddMember(Member("C"));
  party.GetSortedMembers(members);
  // D joined first and yet comes second, because the stamps set above still count C as online and
  // D as offline.
  EXPECT_EQ(Ids(members), (std::vector<std::string>{"C", "D"}));
}

TEST_F(SocialRecords, MemberRolesAreNormalised) {
  struct Case {
    const char* name;
    std::string who;
    uint8_t set;
    uint8_t stored;
  };
  // Six default roles: the lowest member role is 5.
  const Case cases[] = {
      {"role 0 for a member becomes the lowest", "B", 0, 5},   {"a valid role is kept", "B", 2, 2},
      {"the leader may hold another role", "A", 2, 2},         {"past the table: the leader gets 0", "A", 9, 0},
      {"past the table: a member gets the lowest", "B", 9, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new guild for each case, so a role stored by one cannot carry over to the next.
    GuildData guild(1, "G", "A");
    guild.AddMember(Member("B"));
    ASSERT_EQ(guild.LowestMemberRole(), 5);
    guild.SetMemberRole(c.who, c.set);
    // Starts at 255, which is no valid role, so the comparison fails if the call reports success
    // without writing a value.
    uint8_t stored = 255;
    ASSERT_TRUE(guild.TryGetMemberRole(c.who, stored));
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(guild.GetMemberRole(c.who), c.stored);
  }

  GuildData guild(1, "G", "A");
  guild.AddMember(Member("B"));
  guild.SetMemberRole("X", 2);  // not a member
  uint8_t role = 0;
  EXPECT_FALSE(guild.TryGetMemberRole("X", role));

  // A 0 stored for a member by a read is repaired by GetMemberRole alone.
  Engine::NetWriter w;
  guild.Serialize(w);
  Bytes bytes = Of(w);
  GuildData read;
  {
    // B's role (5) is the last member-role byte, right before the four bytes of the skill count.
    ASSERT_EQ(bytes[bytes.size() - 5], 5);
    bytes[bytes.size() - 5] = 0;
    Engine::NetReader r(bytes);
    read.Deserialize(r);
  }
  std::vector<SocialCharacterData> members;
  std::vector<uint8_t> roles;
  read.GetSortedMembers(members, roles);
  // The sorted list reports the stored 0 for B as it is, without repairing it.
  EXPECT_EQ(roles, (std::vector<uint8_t>{0, 0}));
  ASSERT_TRUE(read.TryGetMemberRole("B", role));
  EXPECT_EQ(role, 0);
  // This call corrects the stored value as well as returning 5, so the uncorrected read above has
  // to come before it.
  EXPECT_EQ(read.GetMemberRole("B"), 5);
  ASSERT_TRUE(read.TryGetMemberRole("B", role));
  EXPECT_EQ(role, 5);
}

TEST_F(SocialRecords, RoleTablesAndLeaderChange) {
  GuildData six(1, "G", "A");
  six.AddMember(Member("B"), 3);
  // B goes from 3 to 0 and the former leader drops to the lowest role, 5. A name that is no member
  // leaves the leader unchanged.
  six.SetLeader("B");
  uint8_t role = 0;
  ASSERT_TRUE(six.TryGetMemberRole("A", role));
  EXPECT_EQ(role, 5);
  ASSERT_TRUE(six.TryGetMemberRole("B", role));
  EXPECT_EQ(role, 0);
  six.SetLeader("nobody");
  EXPECT_EQ(six.leaderId, "B");

  six.SetRole(1, "Officer", true, false, 50);  // the default largest share is 20
  EXPECT_EQ(six.GetRole(1).shareExpPercentage, 20);
  EXPECT_EQ(six.GetRole(1).roleName, "Officer");
  // Six roles have the indexes 0 to 5, so 6 is ignored and the table does not grow.
  six.SetRole(6, "Ghost", true, true, 1);  // past a six-role table
  EXPECT_EQ(six.GetRoles().size(), 6u);
  EXPECT_FALSE(six.IsRoleAvailable(6));

  GuildData one(2, "G", "A", {GuildRoleData{"Boss", true, true, 0}});
  // The lowest member role is 1 even though the table holds only index 0. GetRole then answers
  // with a plain "Member" role without invite rights instead of reading past the end.
  EXPECT_EQ(one.LowestMemberRole(), 1);
  EXPECT_FALSE(one.IsRoleAvailable(1));
  EXPECT_EQ(one.GetRole(1).roleName, "Member");
  EXPECT_FALSE(one.GetRole(1).canInvite);
  GuildData none(3);
  EXPECT_EQ(none.GetRole(0).roleName, "Master");
  EXPECT_TRUE(none.GetRole(0).canKick);

  // A table longer than a role byte can index is cut at 255 roles.
  std::vector<GuildRoleData> many(300, GuildRoleData{"R", false, false, 0});
  GuildData big(4, "G", "A", many);
  EXPECT_EQ(big.GetRoles().size(), 255u);
  // 255 roles have the indexes 0 to 254.
  EXPECT_EQ(big.LowestMemberRole(), 254);
}

// Adding a member who is already there refreshes the entry but leaves its hit points alone, while
// an update replaces them too.
TEST_F(SocialRecords, AddKeepsHpAndMpWhileUpdateTakesEverything) {
  SocialGroupData group(1, "A");
  group.AddMember(Member("B", 50));
  SocialCharacterData fresh = Member("B", 80);
  fresh.characterName = "renamed";
  fresh.level = 9;
  // The incoming 80 hit points are dropped in favour of the stored 50, while the new name and
  // level 9 are taken.
  group.AddMember(fresh);
  EXPECT_EQ(group.GetMember("B").currentHp, 50);
  EXPECT_EQ(group.GetMember("B").characterName, "renamed");
  EXPECT_EQ(group.GetMember("B").level, 9);
  group.UpdateMember(fresh);
  EXPECT_EQ(group.GetMember("B").currentHp, 80);
  group.UpdateMember(Member("X", 1));
  EXPECT_FALSE(group.IsMember("X"));
  // An update for an unknown id adds nobody, and looking that id up gives an empty entry rather
  // than an error.
  EXPECT_EQ(group.GetMember("X"), SocialCharacterData{});
}

TEST_F(SocialRecords, SkillLevelsCountOnlyRegisteredLearnedSkills) {
  GuildSkill members;
  members.SetName("GuildMembers");
  members.maxLevel = 3;
  // The first number is the bonus at level 1 and the second is added for each further level, so
  // level 3 gives 2 + 3 + 3 = 8.
  members.increaseMaxMember = {2, 3};  // 2 at level 1, 5 at level 2
  members.increaseExpGainPercentage = {1.5f, 0.5f};
  GuildSkill gold;
  gold.SetName("GuildGold");
  gold.increaseGoldGainPercentage = {4, 0};
  GameInstance::GuildSkills().TryAdd(members.DataId(), &members);
  GameInstance::GuildSkills().TryAdd(gold.DataId(), &gold);

  GuildData guild(1, "G", "A");
  guild.skillPoint = 3;
  guild.SetSkillLevel(members.DataId(), 2);
  guild.SetSkillLevel(gold.DataId(), 0);  // learned at 0 counts for nothing
  EXPECT_EQ(guild.IncreaseMaxMember(), 5);
  // Level 2 gives 1.5 + 0.5.
  EXPECT_FLOAT_EQ(guild.IncreaseExpGainPercentage(), 2.0f);
  EXPECT_FLOAT_EQ(guild.IncreaseGoldGainPercentage(), 0);
  // The base of 50 members plus the 5 from the skill.
  EXPECT_EQ(guild.MaxMember(), 55);
  EXPECT_FALSE(guild.IsSkillReachedMaxLevel(members.DataId()));

  guild.AddSkillLevel(members.DataId());
  EXPECT_EQ(guild.GetSkillLevel(members.DataId()), 3);
  // The raise costs one of the three points; the SetSkillLevel calls above cost none.
  EXPECT_EQ(guild.skillPoint, 2);
  EXPECT_TRUE(guild.IsSkillReachedMaxLevel(members.DataId()));
  EXPECT_EQ(guild.IncreaseMaxMember(), 8);

  guild.AddSkillLevel(12345);  // not a guild skill
  guild.SetSkillLevel(12345, 4);
  // An unknown id must not use up a point, and it stores no level either.
  EXPECT_EQ(guild.skillPoint, 2);
  EXPECT_EQ(guild.GetSkillLevel(12345), 0);
  EXPECT_FALSE(guild.IsSkillReachedMaxLevel(12345));

  // A read keeps the levels but not the caches.
  Engine::NetWriter w;
  guild.Serialize(w);
  GuildData read;
  Engine::NetReader r(w.Bytes());
  read.Deserialize(r);
  EXPECT_EQ(read.GetSkillLevel(members.DataId()), 3);
  // The bonus totals are derived and not sent, so a record that was just read shows 0 until
  // MakeCaches adds them up from the skill levels.
  EXPECT_EQ(read.IncreaseMaxMember(), 0);
  read.MakeCaches();
  EXPECT_EQ(read.IncreaseMaxMember(), 8);
}

TEST_F(SocialRecords, NetworkFormsHaveTheirBytes) {
  // Packed zig-zag skill levels: the form of one entry (data id, level).
  struct Packed {
    int32_t dataId;
    int16_t level;
    Bytes bytes;
  };
  // Zig-zag doubles a positive number and turns a negative n into -2n - 1, so 120 becomes 240 and
  // -121 becomes 241. Two bytes starting with F1 to F8 hold 240 + 256 * (first - F1) + second: F8
  // FF is 240 + 1792 + 255 = 2287. The entries sit on either side of each change of length.
  const Packed packed[] = {
      {120, 1, {0xF0, 0x02}},               // 240 is one byte F0
      {-121, -1, {0xF1, 0x01, 0x01}},       // 241 is F1 01; -1 is written as 1
      {-1144, 0, {0xF8, 0xFF, 0x00}},       // 2287 is F8 FF
      {1144, 0, {0xF9, 0x00, 0x00, 0x00}},  // 2288 is F9 00 00
  };
  for (const Packed& p : packed) {
    Engine::NetWriter w;
    w.WritePackedInt(p.dataId);
    w.WritePackedShort(p.level);
    EXPECT_EQ(Of(w), p.bytes) << p.dataId;
  }

  SocialCharacterData m = Member("B", 7);
  m.maxHp = 9;
  Engine::NetWriter mw;
  m.Serialize(mw);
  // A string is its length in four bytes, low byte first, followed by its characters. Then come
  // data id 3 in four bytes, level 4 in two, and four numbers of four bytes each: 7, 9 and two
  // zeros.
  EXPECT_EQ(Of(mw), (Bytes{1, 0, 0, 0, 'B', 6, 0, 0, 0, 'n', 'a', 'm', 'e', ' ', 'B', 3, 0, 0, 0,
                           4, 0, 7, 0, 0,   0, 9, 0, 0, 0,   0,   0,   0,   0,   0,   0, 0, 0}));

  PartyData party(2, true, false, "A");
  Engine::NetWriter pw;
  party.Serialize(pw);
  // The two sharing flags come last, one byte each, after the members.
  EXPECT_EQ(Of(pw), Cat({I32(2), Text("A"), I32(1), BareMember("A"), {1, 0}}));

  GuildData guild(3, "G", "A", {GuildRoleData{"M", true, false, 7}});
  guild.level = 2;
  guild.gold = 5;
  guild.guildMessage = "hi";
  Engine::NetWriter gw;
  guild.Serialize(gw);
  // The guild's name "G" does not appear in these bytes, so a reader cannot get it from this form.
  // Each list is preceded by its own count.
  EXPECT_EQ(Of(gw), Cat({I32(3),
                         Text("A"),
                         I32(1),
                         BareMember("A"),
                         {2, 0},
                         I32(0),
                         {0, 0},
                         Text("hi"),
                         I32(5),
                         I32(1),
                         Text("M"),
                         {1, 0, 7},  // roles
                         I32(1),
                         Text("A"),
                         {0},        // member roles
                         I32(0)}));  // skill levels
}

TEST_F(SocialRecords, MalformedFormsFailAndChangeNothing) {
  GuildData source(3, "G", "A");
  source.AddMember(Member("B"));
  Engine::NetWriter w;
  source.Serialize(w);
  const Bytes good = Of(w);

  auto repeated = [] {
    // Two members under one key.
    return Cat({I32(3),
                Text("A"),
                I32(2),
                BareMember("A"),
                BareMember("A"),
                {1, 0},
                I32(0),
                {0, 0},
                Text(""),
                I32(0),
                I32(0),
                I32(0),
                I32(0)});
  };
  // Builds a guild without members and with the given number of empty roles. For -1 the loop adds
  // nothing, so only the count itself is wrong.
  auto counted = [](int32_t roleCount) {
    Bytes roles;
    for (int32_t i = 0; i < roleCount; ++i) roles = Cat({roles, Text(""), {0, 0, 0}});
    return Cat(
        {I32(3), Text("A"), I32(0), {1, 0}, I32(0), {0, 0}, Text(""), I32(0), I32(roleCount), roles, I32(0), I32(0)});
  };
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // The truncated form lacks just its last byte, so everything before it decodes correctly and
  // must still not be applied. The last entry announces 2147483647 members and then ends.
  const Case cases[] = {
      {"truncated", Bytes(good.begin(), good.end() - 1)},
      {"empty", {}},
      {"a repeated member", repeated()},
      {"256 roles", counted(256)},
      {"a negative role count", counted(-1)},
      {"a count past the bytes", Bytes{3, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}},
  };
  {
    // The 255-role form reads.
    GuildData ok;
    // Takes the largest accepted count, so that the refusal of 256 is known to come from the limit
    // and not from the way the bytes are built.
    const Bytes most = counted(255);
    Engine::NetReader r(most);
    ok.Deserialize(r);
    EXPECT_EQ(ok.GetRoles().size(), 255u);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The id, the member and the six default roles all differ from the incoming data, so a partly
    // applied read would be noticed.
    GuildData target(9, "Kept", "K");
    Engine::NetReader r(c.bytes);
    EXPECT_THROW(target.Deserialize(r), Engine::DecodeError);
    EXPECT_EQ(target.id, 9);
    EXPECT_EQ(target.GetMemberIds(), (std::vector<std::string>{"K"}));
    EXPECT_EQ(target.GetRoles().size(), 6u);
  }
}

}  // namespace
}  // namespace Varkendel

namespace Varkendel {
namespace {

TEST(SocialSettings, AGameInstanceRefusesMoreRolesThanARoleByteIndexes) {
  Engine::World world;
  Engine::World::Scope scope(world);
  SocialSystemSetting setting;
  setting.guildMemberRoles.assign(300, GuildRoleData{"R", false, false, 0});
  // The instance receives a pointer to the local setting, so a cut made while building is visible
  // in that same object.
  TestSupport::GameInstanceBuilder()
      .Configure([&](GameInstance& instance) { instance.socialSystemSetting = &setting; })
      .Build(world);
  EXPECT_EQ(setting.guildMemberRoles.size(), 255u);
  // Built without a role table of its own, the guild takes its roles from the current world's
  // settings, which is why its lowest role is 254 and not 5.
  GuildData guild(1, "G", "A");
  EXPECT_EQ(guild.LowestMemberRole(), 254);
}

}  // namespace
}  // namespace Varkendel
