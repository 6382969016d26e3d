// The gameplay root in a client world of a LAN session: the server's refusals reach the
// client's notice line by their code's name, and only the player refused sees one.

#include <gtest/gtest.h>

#include <string>

#include "base/records/GameMessage.h"
#include "engine/assets/ContentIssue.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/hud/HudComponentKinds.h"
#include "screens/hud/UINoticeHandlers.h"
#include "support/FakeHudSources.h"
#include "support/ShippedHud.h"
#include "support/SocialSessionWorlds.h"
#include "ui/kit/TextWrapper.h"

namespace HudTesting {
namespace {

using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;
using TestSupport::SocialSessionWorlds;

class HudSessionTest : public ::testing::Test {
 protected:
  SocialSessionWorlds worlds;

  // The shipped root in the player's client world.
  Varkendel::UIGameMessageHandler* MakeRoot(int player) {
    Engine::World& world = worlds.players[player].peer->world;
    Engine::World::Scope scope(world);
    Varkendel::RegisterHudComponentKinds();
    Engine::ContentReport report;
    const Engine::Template* made = TestSupport::LoadShippedHud(world, report);
    EXPECT_TRUE(report.Clean()) << report.ToString();
    if (!made) return nullptr;
    Engine::GameObject* root = made->Instantiate();
    EXPECT_EQ(GamePlayUi::Instance(), root->GetComponent<GamePlayUi>());
    return root->GetComponentInChildren<Varkendel::UIGameMessageHandler>();
  }
};

TEST_F(HudSessionTest, ARefusalShowsItsCodesNameOnTheRefusedPlayersScreenOnly) {
  ASSERT_TRUE(worlds.Start());
  Varkendel::UIGameMessageHandler* ann = MakeRoot(SocialSessionWorlds::kAnn);
  Varkendel::UIGameMessageHandler* bob = MakeRoot(SocialSessionWorlds::kBob);
  ASSERT_TRUE(ann && bob);
  {
    Engine::World::Scope scope(worlds.host.world);
    worlds.host.manager->SendServerGameMessage(worlds.Connection(SocialSessionWorlds::kAnn),
                                               static_cast<GameMessage::Type>(24));
  }
  worlds.Settle();
  ASSERT_TRUE(ann->newMessage);
  EXPECT_EQ(ann->newMessage->Text(), "CharacterIsTooFar");
  EXPECT_FALSE(bob->newMessage);
}

}  // namespace
}  // namespace HudTesting
