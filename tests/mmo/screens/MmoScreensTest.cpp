// The multi-server windows in the game's MmoLobby scene, driven through the UI driver on one
// hand-driven clock against the stand-in central server: the server list, register, login, the
// character list with create, delete (Yes or Cancel first) and select, the map client started at
// the answer's address; and the error dialogs on the way.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StorageService.h"
#include "mmo/client/MMOClientInstance.h"
#include "mmo/client/MmoNetworkSetting.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "screens/mmo/MmoAnswerDialog.h"
#include "screens/mmo/ScreenMmoSceneHome.h"
#include "screens/mmo/UIMmoCharacterList.h"
#include "screens/mmo/UIMmoLogin.h"
#include "screens/mmo/UIMmoRegister.h"
#include "support/LobbyWorlds.h"
#include "support/MmoLobbyDriver.h"
#include "support/StandInCentralWorld.h"
#include "support/TestClock.h"

namespace Varkendel::MMO {
namespace {

using Types = MMOMessageTypes;

constexpr const char* kDialog = TestSupport::MmoLobbyDriver::kDialog;

std::string At(const std::string& path) { return TestSupport::MmoLobbyDriver::At(path); }

class MmoScreensTest : public ::testing::Test {
 protected:
  TestSupport::TestClock clock;
  TestSupport::StandInCentralWorld servers;
  std::unique_ptr<TestSupport::MmoLobbyDriver> lobby;
  TestSupport::LobbyPeer* peer = nullptr;
  MMOClientInstance* client = nullptr;

  void SetUp() override {
    servers.central->accounts["ann"] = {"secret", "user-ann"};
    clock.Add(servers.serverWorld);
    lobby = std::make_unique<TestSupport::MmoLobbyDriver>(clock);
    peer = lobby->peer.get();
    ASSERT_TRUE(peer->report.Clean()) << peer->report.issues.front().message;
    client = lobby->client;
    ASSERT_NE(client, nullptr);
    ASSERT_EQ(client->networkSettings.size(), 1u);
    ASSERT_NE(client->CentralNetworkManagerRef(), nullptr);
    client->CentralNetworkManagerRef()->requestTimeoutSeconds = 5;
    UseSecureConnection(true);
    Step();
  }
  void TearDown() override { lobby.reset(); }

  // The offered server is the stand-in: over TLS trusting the test authority, or over plain ENet.
  void UseSecureConnection(bool secure) {
    Engine::TlsSettings tls = servers.ClientTls();
    tls.enabled = secure;
    lobby->OfferServer(secure ? servers.SecurePort() : servers.CentralPort(), tls);
  }

  void Step(int frames = 1) { lobby->Step(frames); }
  bool StepUntil(const std::function<bool()>& done) { return lobby->StepUntil(done); }
  void Click(const std::string& path) { EXPECT_TRUE(lobby->Click(path)) << path; }
  void Type(const std::string& path, const std::string& text) { ASSERT_TRUE(lobby->Type(path, text)) << path; }
  bool Visible(const std::string& path) { return lobby->Visible(path); }
  bool Settled() { return lobby->Settled(); }
  std::string DialogText(const std::string& button = "Okay") { return lobby->DialogText(button); }
  void ConnectAndLogIn(const std::string& name, const std::string& password) {
    ASSERT_TRUE(lobby->ConnectAndLogIn(name, password));
  }
  void Create(const std::string& name) { ASSERT_TRUE(lobby->Create(name)) << name; }
  std::vector<std::string> Listed() { return lobby->Listed(); }
  void ClickListed(const std::string& name) { EXPECT_TRUE(lobby->ClickListed(name)) << "no row " << name; }
  int Received(uint16_t id) const {
    int n = 0;
    for (uint16_t r : servers.central->received) n += r == id ? 1 : 0;
    return n;
  }
  Engine::PreferenceStore& Preferences() { return lobby->Preferences(); }
};

TEST_F(MmoScreensTest, RegisterLogInCreateTwoDeleteOneAndStartOnTheMapServer) {
  // The server list shows the offered server, chosen.
  ASSERT_TRUE(Visible(At("ServerList")));
  peer->NameRows(At("ServerList/Window/Servers"));
  EXPECT_EQ(peer->ui.ReadText(At("ServerList/Window/Servers/Row0/Title")), "Local Server");
  Click(At("ServerList/Window/Connect"));
  ASSERT_TRUE(StepUntil([&] { return Visible(At("Login")); }));
  EXPECT_EQ(MMOClientInstance::SelectedCentralPort, servers.SecurePort());

  // Register: the confirmation must match exactly; then back at the login.
  Click(At("Login/Window/Register"));
  ASSERT_TRUE(Visible(At("Register")));
  Type(At("Register/Window/Username"), "bo");
  Type(At("Register/Window/Password"), "pass");
  Type(At("Register/Window/ConfirmPassword"), "Pass");
  Click(At("Register/Window/Register"));
  EXPECT_EQ(DialogText(), "Invalid confirmation");
  EXPECT_EQ(Received(Types::RequestUserRegister), 0);
  Type(At("Register/Window/ConfirmPassword"), "pass");
  Click(At("Register/Window/Register"));
  ASSERT_TRUE(StepUntil([&] { return Settled(); }));
  Step();
  EXPECT_TRUE(Visible(At("Login")));
  EXPECT_FALSE(Visible(At("Register")));

  // Log in with the name remembered; the password is masked, never stored, and the fields wait.
  auto* login = peer->ui.Find(At("Login")).GetComponent<UIMmoLogin>();
  EXPECT_EQ(login->textPassword->ContentType(), Engine::InputContentType::Password);
  Click(At("Login/Window/RememberUsername"));
  Type(At("Login/Window/Username"), "bo");
  Type(At("Login/Window/Password"), "pass");
  ASSERT_TRUE(peer->ui.Click(At("Login/Window/Login")));
  EXPECT_TRUE(login->LoggingIn());
  EXPECT_FALSE(login->textUsername->Interactable());
  ASSERT_TRUE(peer->ui.Click(At("Login/Window/Login")));  // refused while one waits
  ASSERT_TRUE(StepUntil([&] { return Settled(); }));
  Step();
  EXPECT_EQ(Received(Types::RequestUserLogin), 1);
  EXPECT_FALSE(login->LoggingIn());
  EXPECT_EQ(Preferences().GetString("_USERNAME_"), "bo");
  EXPECT_EQ(Preferences().GetString("_PASSWORD_", "unset"), "");
  ASSERT_TRUE(Visible(At("CharacterList")));
  EXPECT_TRUE(Listed().empty());

  Create("Hero");
  Create("Scout");
  EXPECT_TRUE(Visible(At("CharacterList")));
  ASSERT_EQ(Listed(), (std::vector<std::string>{"Scout", "Hero"}));  // newest first

  // Deleting asks first: Cancel sends nothing, Yes deletes and the list reloads.
  ClickListed("Hero");
  Click(At("CharacterList/Window/Delete"));
  EXPECT_EQ(DialogText("Cancel"), "Are you sure you want to delete character?");
  EXPECT_EQ(Received(Types::RequestDeleteCharacter), 0);
  Click(At("CharacterList/Window/Delete"));
  ASSERT_TRUE(peer->MessageDialogOpen());
  Click(std::string(kDialog) + "Yes");
  ASSERT_TRUE(StepUntil([&] { return Settled(); }));
  Step();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Scout"}));

  // A taken name comes back as the server's error.
  Create("Scout");
  EXPECT_EQ(DialogText(), "Character name is already exist");

  // The map server not ready starts nothing; then the selection starts the map client at the
  // answer's address, and the central connection closes without a dialog.
  Click(At("CharacterCreate/Window/Back"));
  ASSERT_TRUE(StepUntil([&] { return Settled(); }));  // the list reloads over the network
  Step();
  servers.central->mapReady = false;
  ClickListed("Scout");
  Click(At("CharacterList/Window/Start"));
  ASSERT_TRUE(StepUntil([&] { return Settled(); }));
  EXPECT_EQ(DialogText(), "Server isn't ready");
  EXPECT_EQ(MMOClientInstance::SelectCharacterId, "");

  servers.central->mapReady = true;
  Click(At("CharacterList/Window/Start"));
  Engine::NetGameManager* map = client->MapNetworkManagerRef();
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(StepUntil([&] { return map->IsClientConnected(); }));
  EXPECT_EQ(map->onlineScene, "Meadow");
  EXPECT_EQ(MMOClientInstance::SelectCharacterId, servers.central->characters["user-1"][0]->Id());
  Step();
  EXPECT_FALSE(client->CentralNetworkManagerRef()->IsClient());
  EXPECT_FALSE(peer->MessageDialogOpen());
}

TEST_F(MmoScreensTest, EmptyFieldsAndWrongPasswordsShowTheirErrors) {
  Click(At("ServerList/Window/Connect"));
  ASSERT_TRUE(StepUntil([&] { return Visible(At("Login")); }));
  Preferences().SetString("_USERNAME_", "kept");
  Click(At("Login/Window/Login"));
  EXPECT_EQ(DialogText(), "Username is empty");  // the empty name only, though both are empty
  // Neither toggle on: the remembered name is erased at the attempt.
  EXPECT_EQ(Preferences().GetString("_USERNAME_"), "");
  Type(At("Login/Window/Username"), "ann");
  Click(At("Login/Window/Login"));
  EXPECT_EQ(DialogText(), "Password is empty");
  Type(At("Login/Window/Password"), "wrong");
  Click(At("Login/Window/Login"));
  ASSERT_TRUE(StepUntil([&] { return Settled(); }));
  EXPECT_EQ(DialogText(), "Invalid username or password");
  EXPECT_TRUE(Visible(At("Login")));
  EXPECT_EQ(MMOClientInstance::UserId, "");
}

TEST_F(MmoScreensTest, AnswersWithoutAValidCodeAndTimeOutsShowTheirDialogs) {
  ConnectAndLogIn("ann", "secret");
  ASSERT_TRUE(Visible(At("CharacterList")));
  // Default and unknown codes are failures with the generic text; the window stays.
  for (const uint8_t code : {uint8_t{0}, uint8_t{9}}) {
    Click(At("CharacterList/Window/Create"));
    Type(At("CharacterCreate/Window/Name"), "Hero");
    servers.central->forcedCode = code;
    Click(At("CharacterCreate/Window/Create"));
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    EXPECT_EQ(DialogText(), "The server could not do that, please try again") << int(code);
    EXPECT_TRUE(Visible(At("CharacterCreate")));
    servers.central->forcedCode.reset();
    Click(At("CharacterCreate/Window/Back"));
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
  }
  // No answer: the connection time-out, after the request's time-out and not before.
  servers.central->unanswered = {Types::RequestCreateCharacter};
  Click(At("CharacterList/Window/Create"));
  Type(At("CharacterCreate/Window/Name"), "Hero");
  Click(At("CharacterCreate/Window/Create"));
  Engine::GameObject& waiting = peer->ui.Find(At("CentralAckLoading/Indicator"));
  clock.StepSeconds(4.0f);
  EXPECT_FALSE(peer->MessageDialogOpen());
  EXPECT_TRUE(waiting.ActiveSelf());  // the waiting indicator, within half a second
  ASSERT_TRUE(StepUntil([&] { return Settled(); }));
  EXPECT_EQ(DialogText(), "Connection timeout");
  clock.StepSeconds(0.6f);
  EXPECT_FALSE(waiting.ActiveSelf());
  // The stand-in made the first "Hero" though its answer's code was not one it may carry.
  EXPECT_EQ(servers.central->characters["user-ann"].size(), 1u);
}

TEST_F(MmoScreensTest, APlainConnectionSendsNoCredentials) {
  UseSecureConnection(false);
  // The list shows the settings as they are when it is shown.
  auto* list = peer->ui.Find(At("ServerList")).GetComponent<GameAssets::Scripts::Interface::ScreenBase>();
  list->Hide();
  list->Show();
  Click(At("ServerList/Window/Connect"));
  ASSERT_TRUE(StepUntil([&] { return Visible(At("Login")); }));
  ASSERT_FALSE(client->CentralNetworkManagerRef()->IsClientConnectionSecure());
  Type(At("Login/Window/Username"), "ann");
  Type(At("Login/Window/Password"), "secret");
  Click(At("Login/Window/Login"));
  EXPECT_EQ(DialogText(), "The server could not do that, please try again");
  Step(10);
  EXPECT_EQ(Received(Types::RequestUserLogin), 0);
  EXPECT_FALSE(peer->ui.Find(At("Login")).GetComponent<UIMmoLogin>()->LoggingIn());
}

TEST_F(MmoScreensTest, ConnectWithNoServerChosenOnlyLogs) {
  client->networkSettings.clear();
  auto* list = peer->ui.Find(At("ServerList")).GetComponent<GameAssets::Scripts::Interface::ScreenBase>();
  list->Hide();
  list->Show();
  EXPECT_TRUE(peer->Rows(At("ServerList/Window/Servers")).empty());
  Click(At("ServerList/Window/Connect"));
  Step(10);
  EXPECT_FALSE(client->IsConnectedToCentralServer());
  EXPECT_FALSE(peer->MessageDialogOpen());
  EXPECT_TRUE(Visible(At("ServerList")));
}

}  // namespace
}  // namespace Varkendel::MMO
