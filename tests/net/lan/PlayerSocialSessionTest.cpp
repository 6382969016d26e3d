// Live players on a LAN host form a party and a guild through their own requests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/messages/GameMessages.h"
#include "net/social/GuildData.h"
#include "net/social/PartyData.h"
#include "support/LivePlayerSessionWorlds.h"

namespace {

using TestSupport::LivePlayerSessionWorlds;
using Varkendel::BasePlayerCharacterEntity;
// Plays one continuous session in which Ann and Bob join a party and then a guild, after which the
// hero is refused an invitation while linked to a trade. The steps depend on each other: the ids,
// memberships and heard invitations left by one are what the next checks build on. Requests go out
// as one player through worlds.Request, and most results are read straight from the host's
// entities, while what other peers see needs the clock to step first.
constexpr int kHero = LivePlayerSessionWorlds::kHero, kAnn = LivePlayerSessionWorlds::kAnn,
              kBob = LivePlayerSessionWorlds::kBob;

class PlayerSocialSessionTest : public ::testing::Test {
 protected:
  LivePlayerSessionWorlds worlds;
  void SetUp() override { ASSERT_TRUE(worlds.Start()); }
};

TEST_F(PlayerSocialSessionTest, PlayersFormAPartyAndAGuildThroughTheirOwnRequests) {
  BasePlayerCharacterEntity* ann = worlds.OnHost(kAnn);
  BasePlayerCharacterEntity* bob = worlds.OnHost(kBob);
  BasePlayerCharacterEntity* hero = worlds.OnHost(kHero);
  ASSERT_NE(ann, nullptr);
  ASSERT_NE(bob, nullptr);
  // Both handlers append here, so the string shows which invitations came, in what order and how
  // often; a second copy of one would break the comparisons below.
  std::string bobHeard;
  worlds.OnPeer(kBob, kBob)->onShowPartyInvitationDialog.Add([&](BasePlayerCharacterEntity* inviter) {
    bobHeard += "party:" + inviter->CharacterName() + " ";
  });
  worlds.OnPeer(kBob, kBob)->onShowGuildInvitationDialog.Add([&](BasePlayerCharacterEntity* inviter) {
    bobHeard += "guild:" + inviter->CharacterName() + " ";
  });

  worlds.Request(kAnn, [](BasePlayerCharacterEntity& self) { self.CallServerCreateParty(true, false); });
  ASSERT_GT(ann->PartyId(), 0);
  // The invitation names its target by object id, so the id is taken from the host's entity once
  // and reused for the guild invitation.
  const uint32_t bobId = bob->ObjectId();
  worlds.Request(kAnn, [&](BasePlayerCharacterEntity& self) { self.CallServerSendPartyInvitation(bobId); });
  EXPECT_EQ(bobHeard, "party:Ann ");
  worlds.Request(kBob, [](BasePlayerCharacterEntity& self) { self.CallServerAcceptPartyInvitation(); });
  EXPECT_EQ(bob->PartyId(), ann->PartyId());
  Varkendel::PartyData* party = nullptr;
  ASSERT_TRUE(worlds.host.manager->TryGetParty(ann->PartyId(), party));
  EXPECT_TRUE(party->IsMember("Bob-1"));
  EXPECT_TRUE(party->IsLeader("Ann-1"));
  // Every peer sees the membership.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return worlds.OnPeer(kAnn, kBob)->PartyId() == ann->PartyId(); }));
  EXPECT_EQ(bob->DealingCharacter(), nullptr);

  {
    // The host's entity is changed directly here, not by a request, so the host's world is entered
    // for just this block and left before the next request runs.
    Engine::World::Scope scope(worlds.host.world);
    ann->SetGold(1000);
  }
  worlds.Request(kAnn, [](BasePlayerCharacterEntity& self) { self.CallServerCreateGuild("Wheels"); });
  ASSERT_GT(ann->GuildId(), 0);
  worlds.Request(kAnn, [&](BasePlayerCharacterEntity& self) { self.CallServerSendGuildInvitation(bobId); });
  EXPECT_EQ(bobHeard, "party:Ann guild:Ann ");
  worlds.Request(kBob, [](BasePlayerCharacterEntity& self) { self.CallServerAcceptGuildInvitation(); });
  EXPECT_EQ(bob->GuildId(), ann->GuildId());
  // The host's GuildId is right as soon as the request returns, but the guild name must still
  // travel to Bob's own peer, hence the stepping.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return worlds.OnPeer(kBob, kBob)->GuildName() == "Wheels"; }));
  Varkendel::GuildData* guild = nullptr;
  ASSERT_TRUE(worlds.host.manager->TryGetGuild(ann->GuildId(), guild));
  EXPECT_TRUE(guild->IsMember("Bob-1"));

  // A player linked to a trade partner cannot be invited: the inviter hears why.
  std::vector<GameMessage::Type> annNotices;
  worlds.peers[kAnn]->manager->onClientReceiveGameMessage.Add(
      [&](const Varkendel::GameMessageRecord& notice) { annNotices.push_back(notice.type); });
  {
    // The hero is in no party, so the refusal below can only come from the link to Bob.
    Engine::World::Scope scope(worlds.host.world);
    ASSERT_TRUE(hero->LinkDealingCharacter(*bob));
  }
  const uint32_t heroId = hero->ObjectId();
  worlds.Request(kAnn, [&](BasePlayerCharacterEntity& self) { self.CallServerSendPartyInvitation(heroId); });
  EXPECT_EQ(annNotices, std::vector<GameMessage::Type>{GameMessage::Type::CharacterIsInAnotherDeal});
  EXPECT_EQ(hero->DealingCharacter(), bob);
  EXPECT_EQ(bobHeard, "party:Ann guild:Ann ");

  // The leader leaves: the party is gone for every member.
  worlds.Request(kAnn, [](BasePlayerCharacterEntity& self) { self.CallServerLeaveParty(); });
  // Bob sent no request of his own: Ann's leaving alone clears his party id.
  EXPECT_EQ(bob->PartyId(), 0);
  EXPECT_EQ(ann->PartyId(), 0);
}

}  // namespace
