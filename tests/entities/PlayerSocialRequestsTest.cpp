/*
 * Drives party, guild, friend and guild skill requests through the players and checks what arrives
 * at a fake set of registries on the host. The fake logs each operation as a line of text in
 * `calls`, which the tests compare whole, so order and arguments both count. Invitations add a
 * second thread: they link two players until an answer or a lapse, and the tests follow that link,
 * the notices and the log together. The log and the notices are cleared separately, by
 * `calls.clear()` and ClearRecords.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterSkillUsage.h"
#include "definitions/skills/GuildSkill.h"
#include "entities/PlayerTradeKit.h"
#include "support/FakeSocialRegistries.h"
#include "support/NamedRecord.h"

namespace {

using PlayerTest::TwoPlayerWorlds;
using Varkendel::BasePlayerCharacterEntity;
using Varkendel::DealingState;
using Strings = std::vector<std::string>;

// A and B of the player worlds with the host's registries stood in for.
class PlayerSocialRequestsTest : public ::testing::Test, public TwoPlayerWorlds {
 protected:
  std::unique_ptr<TestSupport::FakeSocialRegistries> registries;

  void SetUp() override {
    // The fake registries are built on the host's world, so the worlds must be started first; a
    // failed start ends the set-up here and the test body is not run.
    ASSERT_TRUE(Start());
    registries = std::make_unique<TestSupport::FakeSocialRegistries>(worlds.host.world);
  }
};

TEST_F(PlayerSocialRequestsTest, EachRequestReachesItsRegistryOperationWithTheRequesterFirst) {
  // The log keeps call order and writes flags as 1 or 0, so CreateParty(true, false) becomes
  // "CreateParty A 1 0". Of the 21 requests 19 are logged, as the zero deposit and the negative
  // withdrawal stop before the registries.
  OnOwner([&] {
    BasePlayerCharacterEntity& p = *aOwner;
    EXPECT_TRUE(p.CallServerCreateParty(true, false));
    p.CallServerChangePartyLeader("B");
    p.CallServerPartySetting(false, true);
    p.CallServerKickFromParty("B");
    p.CallServerLeaveParty();
    p.CallServerCreateGuild("Wheels");
    p.CallServerChangeGuildLeader("B");
    p.CallServerSetGuildMessage("Meet at the garage");
    p.CallServerSetGuildRole(2, "Driver", true, false, 10);
    p.CallServerSetGuildMemberRole("B", 2);
    p.CallServerKickFromGuild("B");
    p.CallServerLeaveGuild();
    p.CallServerAddGuildSkill(5);
    p.CallServerDepositGuildGold(50);
    p.CallServerWithdrawGuildGold(20);
    p.CallServerDepositGuildGold(0);    // ignored
    p.CallServerWithdrawGuildGold(-5);  // ignored
    p.CallServerFindCharacters("Bo");
    p.CallServerAddFriend("B");
    p.CallServerRemoveFriend("B");
    p.CallServerGetFriends();
  });
  EXPECT_EQ(
      registries->calls,
      (Strings{"CreateParty A 1 0", "ChangePartyLeader A B", "PartySetting A 0 1", "KickFromParty A B", "LeaveParty A",
               "CreateGuild A Wheels", "ChangeGuildLeader A B", "SetGuildMessage A Meet at the garage",
               "SetGuildRole A 2 Driver 1 0 10", "SetGuildMemberRole A B 2", "KickFromGuild A B", "LeaveGuild A",
               "AddGuildSkill A 5", "DepositGuildGold A 50", "WithdrawGuildGold A 20", "FindCharacters A Bo",
               "AddFriend A B", "RemoveFriend A B", "GetFriends A"}));
  // A dead player adds no guild skill.
  registries->calls.clear();
  // The same skill id was passed on while A was alive, so health alone makes the difference here.
  OnHost([&] {
    a->SetCurrentHp(0);
    a->ServerAddGuildSkill(5);
  });
  EXPECT_TRUE(registries->calls.empty());
}

TEST_F(PlayerSocialRequestsTest, InvitationsAreAcceptedDeclinedOrLapseOverThePartnerLink) {
  // One invitation from A to B and its outcome. `answer` receives the fixture as an argument
  // because the table's lambdas capture nothing. The first entry of `calls` ends in a
  // one-character placeholder for B's object id, which is known only at run time.
  struct Case {
    std::string name;
    bool guild;
    std::function<void(PlayerSocialRequestsTest&)> answer;
    Strings calls;
    Strings notices;
  };
  // The three outcomes differ in what they leave behind: accepting adds a member call and no
  // notice, declining gives both players a notice and no further call, and lapsing leaves neither.
  const std::vector<Case> cases = {
      {"party accepted",
       false,
       [](PlayerSocialRequestsTest& t) { t.b->ServerAcceptPartyInvitation(); },
       {"CanSendPartyInvitation A 2", "AddPartyMember A B"},
       {}},
      {"party declined",
       false,
       [](PlayerSocialRequestsTest& t) { t.b->ServerDeclinePartyInvitation(); },
       {"CanSendPartyInvitation A 2"},
       {"A 30", "B 30"}},
      {"party lapsed",
       false,
       [](PlayerSocialRequestsTest& t) {
         // By 5.1 seconds the invitation has run out, so the late acceptance must not produce an
         // AddPartyMember call.
         t.worlds.clock.StepSeconds(5.1f);
         t.b->ServerAcceptPartyInvitation();
       },
       {"CanSendPartyInvitation A 2"},
       {}},
      {"guild accepted",
       true,
       [](PlayerSocialRequestsTest& t) { t.b->ServerAcceptGuildInvitation(); },
       {"CanSendGuildInvitation A 2", "AddGuildMember A B"},
       {}},
      {"guild declined",
       true,
       [](PlayerSocialRequestsTest& t) { t.b->ServerDeclineGuildInvitation(); },
       {"CanSendGuildInvitation A 2"},
       {"A 41", "B 41"}},
      {"guild lapsed",
       true,
       [](PlayerSocialRequestsTest& t) {
         t.worlds.clock.StepSeconds(5.1f);
         t.b->ServerAcceptGuildInvitation();
       },
       {"CanSendGuildInvitation A 2"},
       {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The calls name B by its object id: the stand-in writes it as the host numbered it.
    Strings calls = test.calls;
    // Cuts the placeholder digit and appends the real id: with a bId of 14,
    // "CanSendPartyInvitation A 2" becomes "CanSendPartyInvitation A 14". Only the last character
    // is cut, so the placeholder must stay one digit long.
    calls[0] = calls[0].substr(0, calls[0].size() - 1) + std::to_string(bId);
    OnOwner([&] {
      if (test.guild) aOwner->CallServerSendGuildInvitation(bId);
      else aOwner->CallServerSendPartyInvitation(bId);
    });
    EXPECT_EQ(bHeard, Strings{std::string(test.guild ? "guild" : "party") + " invitation from A"});
    EXPECT_EQ(b->DealingCharacter(), a);
    OnHost([&] { test.answer(*this); });
    EXPECT_EQ(registries->calls, calls);
    EXPECT_EQ(Notices(), test.notices);
    // Whatever the outcome, lapse included, both ends of the link must be gone, or the next case
    // could not start its own invitation.
    EXPECT_EQ(a->DealingCharacter(), nullptr);
    EXPECT_EQ(b->DealingCharacter(), nullptr);
    EXPECT_EQ(b->GetDealingState(), DealingState::None);
    registries->calls.clear();
    ClearRecords();
  }
}

TEST_F(PlayerSocialRequestsTest, AnInvitationNeverOverwritesALinkAndNobodyInvitesThemselves) {
  OnHost([&] {
    // Inviting oneself is turned down before the registries are asked, and without a notice.
    a->ServerSendPartyInvitation(aId);
    a->ServerSendGuildInvitation(aId);
  });
  EXPECT_TRUE(registries->calls.empty());
  EXPECT_TRUE(Notices().empty());
  // A has a trade request pending with C: its invitations are refused and the link stays.
  OnHost([&] {
    a->ServerSendDealingRequest(cId);
    a->ServerSendPartyInvitation(bId);
    a->ServerSendGuildInvitation(bId);
  });
  EXPECT_EQ(Notices(), (Strings{"A 23", "A 23"}));
  EXPECT_TRUE(registries->calls.empty());
  EXPECT_EQ(a->DealingCharacter(), c);
  // A refusal by the rules leaves both players unlinked.
  ClearRecords();
  // Here the registries are asked and say no, unlike the refusals above, which never reach them.
  registries->invitationsPass = false;
  OnHost([&] { b->ServerSendPartyInvitation(cId); });
  EXPECT_EQ(b->DealingCharacter(), nullptr);
  // Accepting with no invitation pending does nothing.
  OnHost([&] { b->ServerAcceptPartyInvitation(); });
  // The single entry is the refused invitation from B to C; the acceptance after it added nothing.
  EXPECT_EQ(registries->calls, Strings{"CanSendPartyInvitation B " + std::to_string(cId)});
}

TEST_F(PlayerSocialRequestsTest, OnlyALearnedActiveGuildSkillOutOfItsCoolDownBuffsThePlayer) {
  auto active = TestSupport::Named<GuildSkill>("Rally");
  active->skillType = GuildSkillType::Active;
  active->coolDownDuration.baseAmount = 30;
  active->buff.duration.baseAmount = 10;
  auto passive = TestSupport::Named<GuildSkill>("Tuning");
  passive->skillType = GuildSkillType::Passive;
  auto unlearned = TestSupport::Named<GuildSkill>("Convoy");
  unlearned->skillType = GuildSkillType::Active;
  // Guild 7 has learned the active and the passive skill at level 1. The third skill is registered
  // with the game but absent here, which is what makes it unlearned.
  registries->guildSkillLevels[7] = {{active->DataId(), 1}, {passive->DataId(), 1}};
  int buffs = 0;
  OnHost([&] {
    Varkendel::GameInstance::AddGuildSkills(std::vector<GuildSkill*>{active.get(), passive.get(), unlearned.get()});
    a->onApplyBuff = [&](int32_t, BuffType type, int16_t) { buffs += type == BuffType::GuildSkillBuff ? 1 : 0; };
    a->ServerUseGuildSkill(active->DataId());  // not in a guild yet
    a->SetGuildId(7);
    // Each of these fails for a different reason: learned but passive, active but not learned, and
    // an id that this test never registers.
    a->ServerUseGuildSkill(passive->DataId());
    a->ServerUseGuildSkill(unlearned->DataId());
    a->ServerUseGuildSkill(999);
    EXPECT_EQ(buffs, 0);
    // The first use applies the buff and starts the 30 second cooldown. No time is stepped before
    // the second, so it is refused silently and the count stays at 1.
    a->ServerUseGuildSkill(active->DataId());
    a->ServerUseGuildSkill(active->DataId());  // cooling down
  });
  EXPECT_EQ(buffs, 1);
  ASSERT_EQ(a->SkillUsages().Count(), 1u);
  EXPECT_EQ(a->SkillUsages().At(0)->type, SkillUsageType::GuildSkill);
  EXPECT_EQ(a->SkillUsages().At(0)->dataId, active->DataId());
  EXPECT_TRUE(Notices().empty());
  OnHost([&] {
    a->SetGuildId(8);  // a guild the registries do not hold
    // Dropping the usage record removes the running cooldown, so the unknown guild is the only
    // thing left that can stop the skill.
    a->SkillUsages().Clear();
    a->ServerUseGuildSkill(active->DataId());
  });
  EXPECT_EQ(buffs, 1);
}

}  // namespace
