// The character select screen over saved character files, in the lobby's world (the player
// template, the class, the shared dialogs, English texts) with the screen made from its content
// layout: the newest chosen on open, start, delete behind the confirmation, the create events and
// the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "engine/core/Instantiate.h"
#include "engine/scene/Resources.h"
#include "screens/garage/AvatarSelectScreen.h"
#include "support/CapturedLog.h"
#include "support/LobbyWorlds.h"

namespace {

using GameAssets::Scripts::Interface::AvatarSelectScreen;
using TestSupport::LobbyPeer;
using TestSupport::LobbyWorlds;

// The first path part is the name SetUp gives the instantiated screen, so the two have to change
// together.
constexpr const char* kWindow = "AvatarSelect/Window/";

// Members are built in the order they are declared: the worlds first, then the peer inside them,
// then the scope that makes the peer's world current. SetUp relies on that order, and the scope is
// the first of them to go at teardown.
class AvatarSelectScreenTest : public ::testing::Test {
 protected:
  LobbyWorlds worlds;
  LobbyPeer* peer = &worlds.Add("LobbyManager");
  Engine::World::Scope scope{peer->World()};
  AvatarSelectScreen* screen = nullptr;
  int able = 0, notAble = 0, none = 0;
  // The create events in the order they were raised, one word each. Open() empties it, so a test
  // compares only what its own opening raised.
  std::vector<std::string> events;

  void SetUp() override {
    ASSERT_TRUE(peer->report.Clean()) << peer->report.issues.front().message;
    const std::string content = Engine::BuildContentDir();
    const Engine::ContentReport report = peer->World().Service<Engine::ContentStore>().LoadFile(
        content + "/templates/screens/garage/AvatarSelectScreen.json", content);
    ASSERT_TRUE(report.Clean()) << report.ToString();
    // The lookup by name works only after LoadFile has put the layout into this world's content
    // store.
    Engine::GameObject* layout = Engine::Resources::Load(peer->World(), "AvatarSelectScreen");
    ASSERT_NE(layout, nullptr);
    Engine::GameObject* made = Engine::Instantiate(*layout);
    made->SetName("AvatarSelect");
    screen = made->GetComponent<AvatarSelectScreen>();
    ASSERT_EQ(AvatarSelectScreen::Instance(), screen);
    // The listeners are added after Instantiate, so events raised while the screen is being made
    // are not recorded.
    screen->eventOnAbleToCreateCharacter.Add([this] { events.emplace_back("able"); });
    screen->eventOnNotAbleToCreateCharacter.Add([this] { events.emplace_back("not able"); });
    screen->eventOnNoCharacter.Add([this] { events.emplace_back("none"); });
    Step();
  }
  void Step(int frames = 1) { worlds.clock.StepFrames(frames); }
  // A missed click is reported with its path but does not stop the test. The frame stepped
  // afterwards lets the screen react before the next check.
  void Click(const std::string& path) {
    EXPECT_TRUE(peer->ui.Click(path)) << path;
    Step();
  }
  // Names come in child order, which is the order shown. Inactive children and entries without
  // data are skipped, so leftover rows do not count.
  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (Engine::Transform* child : peer->ui.Find(std::string(kWindow) + "Characters").GetTransform().Children())
      if (child->GetGameObject().ActiveSelf())
        if (auto* entry = child->GetGameObject().GetComponent<Varkendel::UICharacter>(); entry && entry->Data())
          names.push_back(entry->Data()->CharacterName());
    return names;
  }
  // An empty string stands for no selection, so callers need no null check.
  std::string Chosen() const {
    const auto& record = screen->SelectedPlayerCharacterData();
    return record ? record->CharacterName() : std::string();
  }
  bool FileExists(const std::string& file) { return peer->session->Folder().Exists(file); }
  void Open() {
    // Hiding first makes Show a real opening even when the screen is already up. The events are
    // cleared between the two, so anything raised by Hide is dropped.
    screen->Hide();
    events.clear();
    screen->Show();
    Step();
  }
};

TEST_F(AvatarSelectScreenTest, OpeningChoosesTheNewestStartStartsItAndDeleteChoosesTheNextNewest) {
  // The last argument sets the age, higher being newer. Neither the order of writing nor the
  // alphabet gives New, Mid, Old, so the expected list can only come from the ages 3, 2, 1.
  peer->WriteSave("Mid00001", "Mid", 2);
  peer->WriteSave("New00001", "New", 3);
  peer->WriteSave("Old00001", "Old", 1);
  Open();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"New", "Mid", "Old"}));
  EXPECT_EQ(Chosen(), "New");
  ASSERT_NE(peer->Manager().selectedCharacter, nullptr);
  EXPECT_EQ(peer->Manager().selectedCharacter->CharacterName(), "New");
  EXPECT_TRUE(peer->ui.IsActive(std::string(kWindow) + "Details"));
  EXPECT_EQ(events, std::vector<std::string>{"able"});

  Click(std::string(kWindow) + "Delete");
  ASSERT_TRUE(peer->MessageDialogOpen());
  Click("GlobalDialog/MessageDialog/Window/Yes");
  EXPECT_FALSE(FileExists("New00001.sav"));
  EXPECT_TRUE(FileExists("Mid00001.sav"));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"Mid", "Old"}));
  EXPECT_EQ(Chosen(), "Mid");
  EXPECT_EQ(peer->Manager().selectedCharacter->CharacterName(), "Mid");

  // The kind of game is the network manager's own choice (the menu's single-player button here).
  peer->Manager().startType = GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType::SinglePlayer;
  Click(std::string(kWindow) + "Start");
  // Starting takes several frames, so the spawner's list is polled until the chosen character
  // turns up in it.
  EXPECT_TRUE(worlds.clock.StepUntil([&] {
    const auto& spawned = peer->session->spawner->characters;
    return std::any_of(spawned.begin(), spawned.end(), [](const auto& s) { return s.characterName == "Mid"; });
  })) << "the chosen character was not started";
}

TEST_F(AvatarSelectScreenTest, TheCreateEventsFollowTheSaveLimitAndNoSavesHidesEverything) {
  struct Case {
    const char* what;
    int saves;
    int limit;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases{
      {"no saves", 0, 5, {"able", "none"}},
      {"below the limit", 1, 2, {"able"}},
      {"at the limit", 2, 2, {"not able"}},
      {"a limit of 0 is no limit", 3, 0, {"able"}},
  };
  // Files stay on disk from case to case and the counter goes on with them: 0, 1, 2, then 3 saves,
  // one more each time. A new case must not ask for fewer saves than the one before it.
  int written = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (; written < c.saves; ++written) peer->WriteSave("Hero000" + std::to_string(written), "Hero", written + 1);
    // The limit is set before Open(), because the events are judged at opening. It is stored in
    // eight bits, so a case can use 0 to 255.
    peer->session->gameInstance->maxCharacterSaves = static_cast<uint8_t>(c.limit);
    Open();
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(Listed().size(), static_cast<size_t>(c.saves));
    const bool any = c.saves > 0;
    EXPECT_EQ(peer->ui.IsActive(std::string(kWindow) + "Start"), any);
    EXPECT_EQ(peer->ui.IsActive(std::string(kWindow) + "Delete"), any);
    EXPECT_EQ(peer->ui.IsActive(std::string(kWindow) + "Details"), any);
  }
}

TEST_F(AvatarSelectScreenTest, StartOrDeleteWithNothingChosenShowsTheErrorDialog) {
  Open();
  ASSERT_TRUE(Chosen().empty());
  for (const bool start : {true, false}) {
    SCOPED_TRACE(start ? "start" : "delete");
    // Each pass captures its own log, so the line written by the start press is not counted again
    // for delete.
    TestSupport::CapturedLog log;
    // The handlers are called directly because both buttons are hidden while there are no saves
    // and could not be clicked.
    if (start) screen->OnClickStart();
    else screen->OnClickDelete();
    ASSERT_TRUE(peer->MessageDialogOpen());
    EXPECT_EQ(peer->MessageText(),
              start ? "Please choose player character to start game" : "Please choose player character to delete");
    EXPECT_EQ(log.Count("Cannot start game, No chosen character"), start ? 1 : 0);
    // Closing the dialog here means the next pass finds one open only if its own press opened it.
    Click("GlobalDialog/MessageDialog/Window/Okay");
  }
  EXPECT_FALSE(peer->Manager().IsServer());
}

// The file the record was loaded from is the one deleted, whatever save name is written inside
// it; a delete that removes nothing is told and changes nothing.
TEST_F(AvatarSelectScreenTest, DeleteRemovesTheLoadedFileAndAFailedDeleteKeepsTheList) {
  peer->WriteSave("Keep0001", "Keeper", 1);
  {
    auto copy = peer->session->Record("Copy0001", "Copy", "Meadow");
    copy->SetEntityId(peer->playerTemplate->EntityId());
    copy->SetSaveName("Keep0001");  // names the other character's file inside
    // The file name given here differs from the save name inside the record. A delete that went by
    // the inner name would remove Keep0001.sav, which the two file checks below would show.
    ASSERT_TRUE(Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(peer->session->Folder(), *copy,
                                                                                 "Copy0001.sav"));
  }
  Open();
  ASSERT_EQ(Chosen(), "Copy");  // saved last: the newest
  Click(std::string(kWindow) + "Delete");
  Click("GlobalDialog/MessageDialog/Window/Yes");
  EXPECT_FALSE(FileExists("Copy0001.sav"));
  EXPECT_TRUE(FileExists("Keep0001.sav"));
  EXPECT_EQ(Listed(), std::vector<std::string>{"Keeper"});

  // The file goes behind the screen's back: the delete fails, the list stays as it was.
  ASSERT_TRUE(peer->session->Folder().Delete("Keep0001.sav"));
  TestSupport::CapturedLog log;
  // The screen is not reopened, so it still lists and has chosen the character whose file is gone.
  // That is what lets the delete get as far as failing.
  Click(std::string(kWindow) + "Delete");
  Click("GlobalDialog/MessageDialog/Window/Yes");
  ASSERT_TRUE(peer->MessageDialogOpen());
  EXPECT_EQ(peer->MessageText(), "The character could not be deleted");
  EXPECT_TRUE(log.Has("was not deleted"));
  EXPECT_EQ(Listed(), std::vector<std::string>{"Keeper"});
  EXPECT_EQ(Chosen(), "Keeper");
}

}  // namespace
