/*
 * Starts the chat role through StartChatRole against a real central server and checks that it
 * registers, relays and refuses incomplete settings. The fixture starts only the central server
 * and builds working settings from it; the first test uses them as they are, the second removes
 * one piece at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ChatRole.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "mmo/central/AppServerRegistry.h"
#include "support/ChatRelayWorlds.h"

namespace Roadhaven {
namespace {

// The chat role's pieces as RunChatServer starts them, against the real central server, stepped
// by the test's clock instead of the runner's loop.
class ChatRoleTest : public ::testing::Test {
 protected:
  TestSupport::ChatRelayWorlds worlds;
  ChatRoleSettings settings;

  void SetUp() override {
    ASSERT_TRUE(worlds.StartCentral());
    settings = TestSupport::ChatRelayWorlds::RoleSettings(worlds.central);
  }
};

TEST_F(ChatRoleTest, TheRoleRegistersAsTheChatServerAndRelaysBetweenLinkedMapServers) {
  Engine::LogCapture log;
  worlds.chat = StartChatRole(worlds.chatWorld, settings);
  ASSERT_NE(worlds.chat, nullptr);
  // Must hold before the registry is asked, as the chat server's entry exists only once it has
  // registered.
  ASSERT_TRUE(worlds.ChatRegistered());
  const auto found = worlds.central.server->Registry()->Find(Varkendel::MMO::CentralServerPeerType::Chat, "");
  ASSERT_TRUE(found.has_value());
  // Map servers can reach the chat server only if the registered port is the one it listens on.
  EXPECT_EQ(found->networkPort, worlds.chat->ServerPort());
  auto& meadow = worlds.AddMapServer("Meadow");
  auto& harbor = worlds.AddMapServer("Harbor");
  {
    Engine::World::Scope scope(meadow.world);
    ASSERT_TRUE(meadow.chat->SendChat({Varkendel::ChatChannel::Global, "hi", "Ann", "", 0}));
  }
  EXPECT_TRUE(worlds.StepUntil([&] { return harbor.receiver.chats.size() == 1; }));
  for (const auto& e : log.Entries())
    EXPECT_EQ(e.message.find(TestSupport::RealCentralWorld::kSecret), std::string::npos) << e.message;
}

TEST_F(ChatRoleTest, TheRoleDoesNotStartWithoutWhatItsTlsAndRegistrationNeed) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas below capture nothing.
    void (*change)(ChatRoleSettings&);
  };
  const std::vector<Case> cases = {
      {"no certificate", [](ChatRoleSettings& s) { s.certificateFile.clear(); }},
      {"no key", [](ChatRoleSettings& s) { s.privateKeyFile.clear(); }},
      {"no central authority", [](ChatRoleSettings& s) { s.centralAuthorityFile.clear(); }},
      {"no secret", [](ChatRoleSettings& s) { s.registerSecret.clear(); }},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so exactly one piece is missing each time.
    ChatRoleSettings changed = settings;
    c.change(changed);
    Engine::World world;
    Engine::LogCapture log;
    EXPECT_EQ(StartChatRole(world, changed), nullptr) << c.what;
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1u) << c.what;
    // The same settings make the whole run end with exit code 1.
    EXPECT_EQ(RunChatServer(changed, [] { return true; }), 1) << c.what;
  }
}

}  // namespace
}  // namespace Roadhaven
