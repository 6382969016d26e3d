// What a player who joined a LAN host is told when the game ends without the player leaving.
#include "app/JoinMessage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "base/text/TranslationManager.h"
#include "engine/assets/ContentIssue.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/World.h"
#include "net/IDisconnectDialog.h"

namespace {

using Engine::DisconnectReason;
using GameAssets::Scripts::Data::JoinMessage;

// One call of the dialog callback, recorded for inspection.
struct Shown {
  std::string title, text;
};

// One reason for the end of a game, the host's words with it and the text the player should see.
struct Case {
  DisconnectReason reason;
  std::string hostWords;
  std::string text;  // empty: nothing is shown
};

TEST(JoinMessage, TellsThePlayerWhyTheGameEndedInTheGamesLanguage) {
  Engine::World world;
  Engine::World::Scope scope(world);
  std::vector<Shown> shown;
  // The translations as the game's start loads them, and the labels filled from them.
  Engine::ContentReport report;
  GameAssets::Scripts::Data::HeadlessGameStart::LoadTranslations(
      world, std::filesystem::path(Engine::BuildContentDir()) / "translations", report);
  // Stops here on a broken translation file, since otherwise the rows below would fail for a
  // reason unrelated to the messages.
  ASSERT_TRUE(report.Clean()) << report.ToString();
  // Has to follow the loading above, because it fills the labels from the translations now in the
  // world.
  GameAssets::Scripts::Interface::TranslationManager::LoadLanguage();
  const JoinMessage message(world, [&shown](const std::string& title, const std::string& text) {
    shown.push_back({title, text});
  });
  // The network game manager finds it as the world's disconnect dialog.
  auto* dialog = world.Single<Varkendel::IDisconnectDialog>();
  // Constructing the message is enough to register it: the world hands back this same object, and
  // the rows below call it through the interface.
  ASSERT_EQ(dialog, &message);
  // The host's words are appended for a rejection and a version mismatch. The remaining shown
  // reasons have a fixed text, and two of them share "Server has been closed".
  const std::vector<Case> cases = {
      {DisconnectReason::ConnectionRejected, "the server is full", "Connection rejected by server: the server is full"},
      {DisconnectReason::VersionMismatch, "the server speaks network protocol 3, this game speaks 2",
       "Invalid protocol: the server speaks network protocol 3, this game speaks 2"},
      {DisconnectReason::ConnectionFailed, "", "Connection to server failed"},
      {DisconnectReason::Timeout, "", "Connection timeout"},
      {DisconnectReason::ServerStopped, "", "Server has been closed"},
      {DisconnectReason::RemoteConnectionClose, "", "Server has been closed"},
      {DisconnectReason::DisconnectPeerCalled, "", ""},  // the player left: nothing to tell
      {DisconnectReason::None, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::DisconnectReasonName(c.reason));
    // The callback appends to one vector for the whole test, so calls from the previous row must
    // go before the count is checked.
    shown.clear();
    dialog->ShowDisconnectDialog(c.reason, c.hostWords);
    // The static function and the dialog have to agree, so both are compared with the same
    // expected text.
    EXPECT_EQ(JoinMessage::Text(c.reason, c.hostWords), c.text);
    // An empty text must suppress the callback altogether, not show an empty dialog. The row ends
    // here because there is no entry to index.
    if (c.text.empty()) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.text);
    EXPECT_FALSE(shown[0].title.empty());
    // A title still starting with an underscore is a term key that found no translation.
    EXPECT_NE(shown[0].title[0], '_') << "an untranslated term: " << shown[0].title;
  }
}

// The registration lasts as long as the object. If it stayed behind, the world would hand out a
// dangling pointer after the inner block.
TEST(JoinMessage, IsNoLongerTheDisconnectDialogOnceGone) {
  Engine::World world;
  Engine::World::Scope scope(world);
  {
    // The callback may be empty here because no dialog is shown.
    const JoinMessage message(world, {});
    EXPECT_NE(world.Single<Varkendel::IDisconnectDialog>(), nullptr);
  }
  EXPECT_EQ(world.Single<Varkendel::IDisconnectDialog>(), nullptr);
}

}  // namespace
