// The lobby's LAN window and home-screen joins in the game's lobby scene: the host list as the
// answers arrive, listening exactly while shown, the joins' addresses and the join refused with
// no host chosen; and on loopback a host started from one lobby found and joined from another.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/NetworkDiscovery.h"
#include "support/CapturedLog.h"
#include "support/LobbyWorlds.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using TestSupport::LobbyPeer;
using TestSupport::LobbyWorlds;

// Each test gets two lobby peers on one shared clock: A, added first, hosts in the loopback test,
// and B opens the LAN window. Clicks run inside the peer's world and are followed by one clock
// step. Host answers are mostly handed straight to the LAN window's handler, while the loopback
// test lets real discovery bring them. Results are read back from the host rows, the manager's
// start type and address, and whether its discovery is running.
constexpr const char* kLan = "Lobby/LanConnection/Window/";
constexpr const char* kHosts = "Lobby/LanConnection/Window/Hosts";
constexpr const char* kList = "Lobby/CharacterList/Window/";

// The JSON is joined by hand with no escaping, so id and name must hold no quotes or backslashes.
// Answer("host-a", "Ann", 3) gives {"id":"host-a","characterName":"Ann","level":3}.
std::string Answer(const std::string& id, const std::string& name, int level) {
  return R"({"id":")" + id + R"(","characterName":")" + name + R"(","level":)" + std::to_string(level) + "}";
}

class LobbyLanTest : public ::testing::Test {
 protected:
  LobbyWorlds worlds;

  void SetUp() override {
    // Both peers are added before the loop body first runs, and the order fixes which one A() and
    // B() return.
    for (LobbyPeer* peer : {&worlds.Add("HostManager"), &worlds.Add("ClientManager")}) {
      // The streamed text is evaluated only when the assertion fails, so front() is not called on
      // a clean report.
      ASSERT_TRUE(peer->report.Clean()) << peer->report.issues.front().message;
      ASSERT_NE(peer->home, nullptr);
    }
    worlds.clock.Step();
  }
  LobbyPeer& A() { return *worlds.peers[0]; }
  LobbyPeer& B() { return *worlds.peers[1]; }
  void Click(LobbyPeer& peer, const std::string& path) {
    {
      // The inner block closes this scope before the shared clock steps, so the step is not run
      // inside it.
      Engine::World::Scope scope(peer.World());
      EXPECT_TRUE(peer.ui.Click(path)) << path;
    }
    worlds.clock.Step();
  }
  // Bypasses the network and steps no clock: the tests read the rows right after it, so the window
  // must rebuild its list within the call.
  void Receive(LobbyPeer& peer, const std::string& text, const std::string& address = "192.168.0.20") {
    Engine::World::Scope scope(peer.World());
    peer.lan->OnReceivedBroadcast(address, 7771, text);
  }
  // What each listed host row shows: "<name>|<level text>", and which one is selected.
  std::vector<std::string> HostRows(LobbyPeer& peer) {
    std::vector<std::string> rows;
    for (Engine::GameObject* row : peer.Rows(kHosts)) {
      auto* entry = row->GetComponent<Varkendel::UIDiscoveryEntry>();
      // The star comes first, so a selected row can be told by its first character: "*Ann|Level:
      // 4".
      rows.push_back((entry->IsSelected() ? "*" : "") + entry->uiTextName->Text() + "|" + entry->uiTextLevel->Text());
    }
    return rows;
  }
};

TEST_F(LobbyLanTest, TheHostListKeepsOneEntryPerHostAndEveryAnswerReselectsTheFirst) {
  LobbyPeer& b = B();
  Click(b, "Lobby/Menu/Window/Multiplayer");
  ASSERT_TRUE(b.lan->IsVisible());
  Receive(b, Answer("host-a", "Ann", 3));
  Receive(b, Answer("host-b", "Bob", 1234), "192.168.0.21");
  // A known id replaces its entry in place: Ann goes from level 3 to 4, stays ahead of Bob and
  // gains no second row.
  Receive(b, Answer("host-a", "Ann", 4));
  EXPECT_EQ(HostRows(b), (std::vector<std::string>{"*Ann|Level: 4", "Bob|Level: 1 234"}));

  // The click path below ends in Row1, a name the row has only after this call.
  b.NameRows(kHosts);
  Click(b, std::string(kHosts) + "/Row1");
  EXPECT_EQ(HostRows(b)[1].front(), '*');
  EXPECT_EQ(b.lan->GetSelectedRemoteEndPoint()->address, "192.168.0.21");
  Receive(b, "junk");  // ignored: nothing is rebuilt
  EXPECT_EQ(HostRows(b)[1].front(), '*');
  // Bob is the selected host and also the one answering, yet the rebuilt list selects its first
  // row, so the endpoint goes back to Ann's address.
  Receive(b, Answer("host-b", "Bob", 1234), "192.168.0.21");
  EXPECT_EQ(HostRows(b)[0].front(), '*');
  EXPECT_EQ(b.lan->GetSelectedRemoteEndPoint()->address, "192.168.0.20");

  // A host silent for longer than the lapse leaves the shown list.
  b.lan->hostLapseSeconds = 10;
  worlds.clock.StepSeconds(6);
  Receive(b, Answer("host-b", "Bob", 1234), "192.168.0.21");
  // Ann has now been silent for about 12 seconds, over the lapse of 10, while Bob answered about 6
  // seconds ago and stays. Bob moves up to first place and so becomes the selected host.
  worlds.clock.StepSeconds(6);
  EXPECT_EQ(HostRows(b), (std::vector<std::string>{"*Bob|Level: 1 234"}));
}

TEST_F(LobbyLanTest, ListeningRunsExactlyWhileTheWindowIsShownAndTheHostsStayAcrossHideAndShow) {
  LobbyPeer& b = B();
  Engine::NetworkDiscovery* discovery = b.Manager().CacheDiscovery;
  EXPECT_FALSE(discovery->IsClientRunning());
  Click(b, "Lobby/Menu/Window/Multiplayer");
  EXPECT_TRUE(discovery->IsClientRunning());
  Receive(b, Answer("host-a", "Ann", 3));
  Click(b, std::string(kLan) + "Back");
  EXPECT_FALSE(b.lan->IsVisible());
  EXPECT_FALSE(discovery->IsClientRunning());
  worlds.clock.StepSeconds(30);  // hidden: no silence is counted
  Click(b, "Lobby/Menu/Window/Multiplayer");
  EXPECT_TRUE(discovery->IsClientRunning());
  // The test hands in no second answer after the window is shown again, so this row can only come
  // from the hosts kept while it was hidden.
  EXPECT_EQ(HostRows(b), std::vector<std::string>{"*Ann|Level: 3"});
}

TEST_F(LobbyLanTest, JoinsSetTheClientStartAndTheAddressAndAJoinWithNoHostChosenStartsNothing) {
  LobbyPeer& b = B();
  // Held for the whole test because it touches the manager and the widgets directly between
  // clicks; Click opens its own scope inside this one.
  Engine::World::Scope scope(b.World());
  // Start type and address get values a join would overwrite, so a refused join that still wrote
  // either of them shows up below.
  b.Manager().startType = GameStartType::Host;
  b.Manager().networkAddress = "unchanged";
  Click(b, "Lobby/Menu/Window/Multiplayer");
  TestSupport::CapturedLog log;
  Click(b, std::string(kLan) + "JoinFound");
  EXPECT_EQ(log.Count("Cannot join game, No chosen host"), 1);
  ASSERT_TRUE(b.MessageDialogOpen());
  EXPECT_NE(b.MessageText().find("host"), std::string::npos) << b.MessageText();
  EXPECT_EQ(b.Manager().startType, GameStartType::Host);
  EXPECT_EQ(b.Manager().networkAddress, "unchanged");
  EXPECT_TRUE(b.lan->IsVisible());
  EXPECT_FALSE(b.list->IsVisible());
  Click(b, "GlobalDialog/MessageDialog/Window/Okay");

  // The address field starts with the game's address; a typed one is joined.
  EXPECT_EQ(b.ui.InputText(std::string(kLan) + "Address"), b.session->gameInstance->networkSetting->networkAddress);
  // The field already holds the game's address; emptying it first means the joined address is
  // exactly what is typed.
  b.lan->inputNetworkAddress->SetText("");
  b.ui.Type(std::string(kLan) + "Address", "10.1.2.3");
  Click(b, std::string(kLan) + "Join");
  EXPECT_EQ(b.Manager().startType, GameStartType::Client);
  EXPECT_EQ(b.Manager().networkAddress, "10.1.2.3");
  // Join only records the start type and address and moves on to the character list.
  EXPECT_TRUE(b.list->IsVisible());

  // Without an address field the game's default address is joined.
  Click(b, std::string(kList) + "Back");
  b.lan->inputNetworkAddress = nullptr;
  // Differs from the address joined before, so a value left over in the manager cannot pass the
  // check.
  b.session->gameInstance->networkSetting->networkAddress = "10.9.9.9";
  Click(b, std::string(kLan) + "Join");
  EXPECT_EQ(b.Manager().networkAddress, "10.9.9.9");
}

TEST_F(LobbyLanTest, OnLoopbackAHostStartedFromItsLobbyIsFoundAndJoinedFromAnother) {
  LobbyPeer& a = A();
  LobbyPeer& b = B();
  a.WriteSave("AlphaAa1", "Alpha", 1);
  b.WriteSave("BravoBb1", "Bravo", 1);

  Click(a, "Lobby/Menu/Window/Host");
  ASSERT_EQ(a.ListedNames(), std::vector<std::string>{"Alpha"});
  Click(a, std::string(kList) + "Start");
  ASSERT_TRUE(a.Manager().IsHost());
  ASSERT_TRUE(a.Manager().CacheDiscovery->IsServerRunning());

  // B's settings name the ports A picked free on 127.0.0.1.
  b.session->gameInstance->networkSetting->discoveryPort = a.Manager().CacheDiscovery->ServerPort();
  // Both ports are read after A has started and set before B's window opens and begins to listen.
  b.session->gameInstance->networkSetting->networkPort = a.Manager().ServerPort();
  b.session->gameInstance->networkSetting->discoveryProbeInterval = 0.1f;
  Click(b, "Lobby/Menu/Window/Multiplayer");
  // The answer now travels through discovery, so its arrival is polled for instead of expected
  // after a fixed number of steps.
  ASSERT_TRUE(worlds.clock.StepUntil([&] { return !b.Rows(kHosts).empty(); }));
  EXPECT_EQ(HostRows(b), std::vector<std::string>{"*Alpha|Level: 3"});
  // No row is clicked first: the only host found is already selected, as the star above shows.
  Click(b, std::string(kLan) + "JoinFound");
  EXPECT_EQ(b.Manager().networkAddress, "127.0.0.1");
  ASSERT_TRUE(b.list->IsVisible());
  Click(b, std::string(kList) + "Start");
  EXPECT_FALSE(b.Manager().CacheDiscovery->IsClientRunning());

  // Checked on the host's side: B's character must be spawned in A's session beside A's own. The
  // names are collected afresh on each poll.
  EXPECT_TRUE(worlds.clock.StepUntil([&] {
    std::vector<std::string> names;
    for (const auto& spawned : a.session->spawner->characters) names.push_back(spawned.characterName);
    return std::find(names.begin(), names.end(), "Bravo") != names.end() &&
           std::find(names.begin(), names.end(), "Alpha") != names.end();
  }));
  EXPECT_TRUE(b.Manager().IsClientConnected());
}

}  // namespace
