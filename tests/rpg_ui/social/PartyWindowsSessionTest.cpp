// The party windows of the shipped HUD over a LAN session: a host (Hero) and two clients, Ann and
// Bob, every gesture through the UI driver. Ann creates a party from her window, invites Bob from
// the activate menu and Hero from the host; leader changes, a kick and a leave follow, and at
// each step both clients' lists, markers and object sets and the host's party record are read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/BaseGameNetworkManager.h"
#include "net/social/PartyData.h"
#include "screens/social/UIParty.h"
#include "screens/social/UISocialCharacter.h"
#include "screens/social/UISocialCharacterSelectionManager.h"
#include "support/SocialHudSession.h"
#include "ui/kit/TextWrapper.h"

namespace {

using TestSupport::SocialHudSession;
using Player = SocialHudSession::Player;

const std::string kParty = "GamePlayUi/Party";
const std::string kPartyMenu = "GamePlayUi/PlayerActivateMenu";

class PartyWindowsSessionTest : public ::testing::Test {
 protected:
  SocialHudSession worlds;
  Player* ann = nullptr;
  Player* bob = nullptr;

  void SetUp() override {
    worlds.GiveBodies(3);
    worlds.StartWithHero();
    ann = worlds.Join(worlds.host.Record("ann-1", "Ann"));
    ASSERT_NE(ann, nullptr);
    bob = worlds.Join(worlds.host.Record("bob-1", "Bob"));
    ASSERT_NE(bob, nullptr);
    worlds.clock.StepFrames(2);
  }

  static Varkendel::UIParty& Window(const Player& p) { return *p.Ui().Find(kParty).GetComponent<Varkendel::UIParty>(); }
  // The names the window lists, in order, with "*" after the one its leader marker shows.
  std::vector<std::string> Listed(const Player& p) const {
    Engine::World::Scope scope(p.World());
    std::vector<std::string> names;
    for (Engine::Transform* child : p.Ui().Find(kParty + "/Members").GetTransform().Children()) {
      Engine::GameObject& row = child->GetGameObject();
      if (!row.ActiveSelf()) continue;
      auto* entry = row.GetComponent<Varkendel::UISocialCharacter>();
      const bool crown =
          entry && !entry->memberIsLeaderObjects.empty() && entry->memberIsLeaderObjects[0]->ActiveSelf();
      names.push_back(Engine::Text::StripTags(entry->uiTextName->Text()) + (crown ? "*" : ""));
    }
    return names;
  }
  // Which of the window's object sets show: in group, leader, can kick (the "not" sets are read
  // as their negations and must agree).
  std::string Sets(const Player& p) const {
    Engine::World::Scope scope(p.World());
    const auto on = [&](const std::string& set, const std::string& child) {
      return p.Ui().IsActive(kParty + "/" + set + "/" + child);
    };
    std::string out;
    out += on("InGroup", "Leave") ? "in" : "out";
    out += on("Leader", "Setting") ? " lead" : "";
    out += on("CanKick", "Kick") ? " kick" : "";
    EXPECT_NE(on("NotInGroup", "Create"), on("InGroup", "Leave"));
    return out;
  }
  void Open(const Player& p) {
    if (!worlds.Shows(p, kParty)) {
      ASSERT_TRUE(worlds.Click(p, "GamePlayUi/Hud/AvatarControls/PartyButton"));
    }
    ASSERT_TRUE(worlds.Shows(p, kParty));
  }
  // Selects the listed row of `name` in `p`'s window.
  void SelectRow(const Player& p, const std::string& name) {
    std::string path;
    {
      Engine::World::Scope scope(p.World());
      for (Engine::Transform* child : p.Ui().Find(kParty + "/Members").GetTransform().Children()) {
        auto* entry = child->GetGameObject().GetComponent<Varkendel::UISocialCharacter>();
        if (entry && child->GetGameObject().ActiveSelf() && entry->Member().characterName == name) {
          child->GetGameObject().SetName("Row" + name);
          path = kParty + "/Members/Row" + name;
        }
      }
    }
    ASSERT_FALSE(path.empty()) << name << " is not listed";
    ASSERT_TRUE(worlds.Click(p, path));
  }
  const Varkendel::PartyData* HostRecord() {
    Engine::World::Scope scope(worlds.host.world);
    Varkendel::PartyData* party = nullptr;
    worlds.host.manager->TryGetParty(ann->onHost->PartyId(), party);
    return party;
  }
};

TEST_F(PartyWindowsSessionTest, CreateInviteChangeLeaderKickAndLeaveAsBothClientsSeeIt) {
  Open(*ann);
  Open(*bob);
  EXPECT_EQ(Sets(*ann), "out");
  EXPECT_TRUE(Listed(*ann).empty());

  // Create, sharing experience only: the dialog starts with both flags off.
  ASSERT_TRUE(worlds.Click(*ann, kParty + "/NotInGroup/Create"));
  ASSERT_TRUE(worlds.Shows(*ann, "GamePlayUi/PartyCreate"));
  {
    Engine::World::Scope scope(ann->World());
    EXPECT_FALSE(ann->Ui().Find("GamePlayUi/PartyCreate/ShareExp").GetComponent<Engine::Toggle>()->IsOn());
  }
  ASSERT_TRUE(worlds.Click(*ann, "GamePlayUi/PartyCreate/ShareExp"));
  ASSERT_TRUE(worlds.Click(*ann, "GamePlayUi/PartyCreate/Confirm"));
  EXPECT_FALSE(worlds.Shows(*ann, "GamePlayUi/PartyCreate"));
  ASSERT_TRUE(worlds.Until(*ann, [&] { return Listed(*ann) == std::vector<std::string>{"Ann*"}; }));
  ASSERT_TRUE(worlds.Until(*ann, [&] { return Sets(*ann) == "in lead kick"; })) << Sets(*ann);
  ASSERT_NE(HostRecord(), nullptr);
  EXPECT_TRUE(HostRecord()->shareExp);
  EXPECT_FALSE(HostRecord()->shareItem);
  {
    // The share toggles follow the party and are not the player's to change.
    Engine::World::Scope scope(ann->World());
    auto* shareExp = ann->Ui().Find(kParty + "/ShareExp").GetComponent<Engine::Toggle>();
    EXPECT_TRUE(shareExp->IsOn());
    EXPECT_FALSE(shareExp->interactable);
  }
  worlds.Click(*ann, kParty + "/ShareExp");
  EXPECT_TRUE(HostRecord()->shareExp) << "a click on the display toggle sends nothing";

  // Bob is invited from Ann's activate menu (her party window closed, as it stands over the menu) and accepts in his
  // invitation window; Hero is invited on the host. Ann's list: herself as leader first, then the online members.
  ASSERT_TRUE(worlds.Click(*ann, "GamePlayUi/Hud/AvatarControls/PartyButton"));
  {
    Varkendel::BasePlayerCharacterEntity* seenBob = SocialHudSession::Seen(*ann, *bob->onHost);
    ASSERT_NE(seenBob, nullptr);
    Engine::World::Scope scope(ann->World());
    SocialHudSession::Root(*ann)->SetActivePlayerCharacter(seenBob);
  }
  ASSERT_TRUE(worlds.Until(*ann, [&] { return ann->Ui().IsActive(kPartyMenu + "/PartyInvite"); }));
  ASSERT_TRUE(worlds.Click(*ann, kPartyMenu + "/PartyInvite"));
  ASSERT_TRUE(worlds.Until(*bob, [&] { return bob->Ui().IsActive("GamePlayUi/PartyInvitation"); }));
  EXPECT_NE(worlds.Read(*bob, "GamePlayUi/PartyInvitation/AnotherCharacter/Name").find("Ann"), std::string::npos);
  ASSERT_TRUE(worlds.Click(*bob, "GamePlayUi/PartyInvitation/Accept"));
  EXPECT_FALSE(worlds.Shows(*bob, "GamePlayUi/PartyInvitation"));
  {
    Engine::World::Scope scope(worlds.host.world);
    Varkendel::BasePlayerCharacterEntity* hero = worlds.Hero();
    ann->onHost->ServerSendPartyInvitation(hero->ObjectId());
    hero->CallServerAcceptPartyInvitation();
  }
  Open(*ann);
  ASSERT_TRUE(worlds.Until(*ann, [&] { return Listed(*ann).size() == 3; }));
  EXPECT_EQ(Listed(*ann).front(), "Ann*");
  ASSERT_TRUE(worlds.Until(*bob, [&] { return Listed(*bob).size() == 3 && Listed(*bob).front() == "Ann*"; }));
  ASSERT_TRUE(worlds.Until(*bob, [&] { return Sets(*bob) == "in"; }))
      << Sets(*bob) << ": a member who does not lead sees neither the leader's nor the kick controls";
  EXPECT_EQ(worlds.Read(*bob, kParty + "/MemberAmount"), "Participant: 3/8") << "the count and the party limit";
  SelectRow(*bob, "Hero");
  EXPECT_FALSE(worlds.Shows(*bob, kParty + "/Members/RowHero/Hp/Text")) << "no maximum HP: no HP text";
  EXPECT_TRUE(worlds.Shows(*bob, kParty + "/Members/RowHero/Hp"));
  SelectRow(*bob, "Hero");  // deselected again

  // Bob's setting control does nothing: he does not lead.
  {
    Engine::World::Scope scope(bob->World());
    Window(*bob).OnClickSettingParty();
  }
  EXPECT_FALSE(worlds.Shows(*bob, "GamePlayUi/PartySetting"));

  // Ann makes Bob the leader after Yes: Bob is listed first with the marker on both clients and
  // the controls change sides.
  SelectRow(*ann, "Bob");
  EXPECT_TRUE(worlds.Shows(*ann, kParty + "/MemberDialog"));
  ASSERT_TRUE(worlds.Click(*ann, kParty + "/Leader/ChangeLeader"));
  EXPECT_NE(worlds.Read(*ann, "GlobalDialog/MessageDialog/Window/Description").find("Bob"), std::string::npos);
  ASSERT_TRUE(worlds.Answer(*ann, "Yes"));
  ASSERT_TRUE(worlds.Until(*bob, [&] { return !Listed(*bob).empty() && Listed(*bob).front() == "Bob*"; }));
  ASSERT_TRUE(worlds.Until(*ann, [&] { return !Listed(*ann).empty() && Listed(*ann).front() == "Bob*"; }));
  ASSERT_TRUE(worlds.Until(*bob, [&] { return Sets(*bob) == "in lead kick"; })) << Sets(*bob);
  EXPECT_EQ(Sets(*ann), "in");
  EXPECT_EQ(HostRecord()->leaderId, "bob-1");

  // Bob kicks Hero; a No first sends nothing and leaves Hero selected.
  SelectRow(*bob, "Hero");
  ASSERT_TRUE(worlds.Click(*bob, kParty + "/CanKick/Kick"));
  ASSERT_TRUE(worlds.Answer(*bob, "No"));
  worlds.clock.StepFrames(4);
  EXPECT_EQ(HostRecord()->CountMember(), 3);
  ASSERT_TRUE(worlds.Click(*bob, kParty + "/CanKick/Kick"));
  ASSERT_TRUE(worlds.Answer(*bob, "Yes"));
  ASSERT_TRUE(worlds.OnHostUntil([&] { return worlds.Hero()->PartyId() == 0; }));
  ASSERT_TRUE(worlds.Until(*ann, [&] { return Listed(*ann) == std::vector<std::string>{"Bob*", "Ann"}; }));

  // Ann leaves: her window falls back to the no-party form at the next frame and lists no one;
  // Bob's lists himself alone.
  ASSERT_TRUE(worlds.Click(*ann, kParty + "/InGroup/Leave"));
  ASSERT_TRUE(worlds.Answer(*ann, "Yes"));
  ASSERT_TRUE(worlds.Until(*ann, [&] { return Listed(*ann).empty(); }));
  ASSERT_TRUE(worlds.Until(*ann, [&] { return Sets(*ann) == "out"; })) << Sets(*ann);
  {
    Engine::World::Scope scope(ann->World());
    EXPECT_FALSE(ann->Ui().Find(kParty + "/ShareExp").GetComponent<Engine::Toggle>()->IsOn());
  }
  ASSERT_TRUE(worlds.Until(*bob, [&] { return Listed(*bob) == std::vector<std::string>{"Bob*"}; }));
}

}  // namespace
