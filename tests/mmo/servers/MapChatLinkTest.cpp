// Two map servers linked to the chat server through MapChatLink, against the real central and
// chat servers: each links once registered (with a ticket), announces the players it serves,
// and a whisper and a Global line of a player on one reach a player on the other, once each.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "mmo/servers/CentralAppServerRegister.h"
#include "mmo/servers/ChatNetworkManager.h"
#include "mmo/servers/MapChatLink.h"
#include "net/messages/GameMessages.h"
#include "support/ChatRelayWorlds.h"
#include "support/MapServerWorlds.h"

namespace Varkendel::MMO {
namespace {

using TestSupport::MapServerWorlds;
using TestSupport::MapSessionPeer;

class MapChatLinkTest : public ::testing::Test {
 protected:
  TestSupport::ChatRelayWorlds relay;
  MapServerWorlds a;
  MapServerWorlds b;
  MapChatLink* linkA = nullptr;
  MapChatLink* linkB = nullptr;

  void SetUp() override {
    ASSERT_TRUE(relay.Start());
    // Both play Meadow: the second as an instance of it, so the central server takes both.
    b.server.manager->MapInstanceId = "MeadowB";
    for (MapServerWorlds* m : {&a, &b}) {
      m->server.manager->centralNetworkPort = relay.central.Port();
      m->server.manager->CentralRegister()->tls = relay.central.ClientTls();
      m->server.manager->CentralRegister()->registerSecret = TestSupport::RealCentralWorld::kSecret;
    }
    {
      Engine::World::Scope scope(a.server.world);
      linkA = &MapChatLink::Create(*a.server.manager, relay.central.ClientTls());
    }
    {
      Engine::World::Scope scope(b.server.world);
      linkB = &MapChatLink::Create(*b.server.manager, relay.central.ClientTls());
    }
    ASSERT_TRUE(a.Start());
    ASSERT_TRUE(b.Start());
    ASSERT_TRUE(Until([&] { return linkA->IsLinked() && linkB->IsLinked(); }));
  }

  void Step() {
    relay.Step();
    a.clock.Step();
    b.clock.Step();
  }
  bool Until(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames && !done(); ++i) Step();
    return done();
  }
  bool Announced(const std::string& name) {
    return relay.chat->Tables().ConnectionIdsByCharacterName().count(name) > 0;
  }
};

TEST_F(MapChatLinkTest, AWhisperAndAGlobalLineCrossToThePlayerOnTheOtherMapServerOnce) {
  MapSessionPeer& ann = a.Join("user-ann", "token-ann", "ann-1", "Ann");
  MapSessionPeer& bob = b.Join("user-bob", "token-bob", "bob-1", "Bob");
  ASSERT_TRUE(Until([&] { return Announced("Ann") && Announced("Bob"); }));
  std::vector<std::string> annHeard, bobHeard;
  ann.manager->onClientReceiveChat.Add([&](const ChatMessage& line) { annHeard.push_back(line.message); });
  bob.manager->onClientReceiveChat.Add([&](const ChatMessage& line) { bobHeard.push_back(line.message); });

  {
    Engine::World::Scope scope(ann.world);
    ann.manager->EnterChat(ChatChannel::Whisper, "psst", "Ann", "Bob");
  }
  ASSERT_TRUE(Until([&] { return !bobHeard.empty() && !annHeard.empty(); }));
  {
    Engine::World::Scope scope(bob.world);
    bob.manager->EnterChat(ChatChannel::Global, "hello all", "Bob", "");
  }
  ASSERT_TRUE(Until([&] { return annHeard.size() == 2 && bobHeard.size() == 2; }));
  for (int i = 0; i < 30; ++i) Step();  // nothing more arrives
  EXPECT_EQ(annHeard, (std::vector<std::string>{"psst", "hello all"}));
  EXPECT_EQ(bobHeard, (std::vector<std::string>{"psst", "hello all"}));

  // A player who leaves is announced gone.
  {
    Engine::World::Scope scope(bob.world);
    bob.manager->StopClient();
  }
  EXPECT_TRUE(Until([&] { return !Announced("Bob"); }));
}

// The sender of a whisper sees it at once and once; a whisper between two players of one server
// stays there, and one to a player online nowhere reaches only its sender.
TEST_F(MapChatLinkTest, EachWhisperReachesItsSenderAndItsReceiverOnceWhereverTheyPlay) {
  MapSessionPeer& ann = a.Join("user-ann", "token-ann", "ann-1", "Ann");
  MapSessionPeer& cy = a.Join("user-cy", "token-cy", "cy-1", "Cy");
  MapSessionPeer& bob = b.Join("user-bob", "token-bob", "bob-1", "Bob");
  ASSERT_TRUE(Until([&] { return Announced("Ann") && Announced("Cy") && Announced("Bob"); }));
  std::vector<std::string> annHeard, cyHeard, bobHeard;
  ann.manager->onClientReceiveChat.Add([&](const ChatMessage& line) { annHeard.push_back(line.message); });
  cy.manager->onClientReceiveChat.Add([&](const ChatMessage& line) { cyHeard.push_back(line.message); });
  bob.manager->onClientReceiveChat.Add([&](const ChatMessage& line) { bobHeard.push_back(line.message); });

  {
    Engine::World::Scope scope(ann.world);
    ann.manager->EnterChat(ChatChannel::Whisper, "to cy", "Ann", "Cy");
    ann.manager->EnterChat(ChatChannel::Whisper, "to bob", "Ann", "Bob");
    ann.manager->EnterChat(ChatChannel::Whisper, "to nobody", "Ann", "Dee");
  }
  ASSERT_TRUE(Until([&] { return annHeard.size() == 3 && !cyHeard.empty() && !bobHeard.empty(); }));
  {
    Engine::World::Scope scope(bob.world);
    bob.manager->EnterChat(ChatChannel::Whisper, "back to ann", "Bob", "Ann");
  }
  ASSERT_TRUE(Until([&] { return annHeard.size() == 4 && bobHeard.size() == 2; }));
  for (int i = 0; i < 30; ++i) Step();  // nothing more arrives
  EXPECT_EQ(annHeard, (std::vector<std::string>{"to cy", "to bob", "to nobody", "back to ann"}));
  EXPECT_EQ(cyHeard, (std::vector<std::string>{"to cy"}));
  EXPECT_EQ(bobHeard, (std::vector<std::string>{"to bob", "back to ann"}));
}

}  // namespace
}  // namespace Varkendel::MMO
