// The lobby's character windows in the game's lobby scene, driven through the UI driver on one
// hand-driven clock with saves in a temporary folder: creating, listing, choosing, deleting and
// starting a character, and the refusals and limits on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterSkill.h"
#include "definitions/core/GameInstance.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "definitions/skills/Skill.h"
#include "definitions/stats/PlayerCharacter.h"
#include "definitions/world/Faction.h"
#include "screens/lobby/CharacterSaveId.h"
#include "support/CapturedLog.h"
#include "support/LobbyWorlds.h"
#include "support/NamedRecord.h"

namespace {

using GameAssets::Scripts::Avatar::LanGame::Networking::GameStartType;
using TestSupport::LobbyPeer;
using TestSupport::LobbyWorlds;

constexpr const char* kList = "Lobby/CharacterList/Window/";
constexpr const char* kCreate = "Lobby/CharacterCreate/Window/";

class LobbyCharacterWindowsTest : public ::testing::Test {
 protected:
  Faction settlers, raiders;  // outlive the worlds whose registries may hold them
  std::unique_ptr<Skill> slash = TestSupport::Named<Skill>("LobbySlash");
  std::unique_ptr<Skill> mend = TestSupport::Named<Skill>("LobbyMend");
  std::unique_ptr<PlayerCharacter> scholar = TestSupport::Named<PlayerCharacter>("LobbyScholar");
  LobbyWorlds worlds;
  LobbyPeer* peer = nullptr;
  std::unique_ptr<Engine::World::Scope> scope;

  void SetUp() override { Open(); }

  // A fresh lobby (a new save folder): the home screen shows its menu after the first frame.
  void Open() {
    scope.reset();
    worlds.peers.clear();
    worlds.clock = TestSupport::TestClock{};
    peer = &worlds.Add("LobbyManager");
    scope = std::make_unique<Engine::World::Scope>(peer->World());
    ASSERT_TRUE(peer->report.Clean()) << peer->report.issues.front().message;
    ASSERT_NE(peer->home, nullptr);
    Step();
  }
  void Step(int frames = 1) { worlds.clock.StepFrames(frames); }
  void Click(const std::string& path) {
    EXPECT_TRUE(peer->ui.Click(path)) << path;
    Step();
  }
  void ClickRow(const std::string& container, int index) {
    peer->NameRows(container);
    Click(container + "/Row" + std::to_string(index));
  }
  // Types the name into the creation window (its old text removed first) and clicks create.
  void CreateNamed(const std::string& typed) {
    peer->create->inputCharacterName->SetText("");
    peer->ui.Type(std::string(kCreate) + "Name", typed);
    Click(std::string(kCreate) + "Create");
  }
  std::vector<std::shared_ptr<PlayerCharacterData>> Saved() {
    return Varkendel::PlayerCharacterSaveFiles::LoadAllPersistentCharacterData(peer->session->Folder());
  }
  std::shared_ptr<PlayerCharacterData> SavedNamed(const std::string& name) {
    for (auto& record : Saved())
      if (record->CharacterName() == name) return record;
    return nullptr;
  }
  bool FileExists(const std::string& saveName) { return peer->session->Folder().Exists(saveName + ".sav"); }
  // A sheet's name, level and class texts as the UI driver reads them, "|"-joined; `row` names the
  // row of a list container first.
  std::string RowTexts(const std::string& path, int row = -1) {
    std::string at = path;
    if (row >= 0) {
      peer->NameRows(path);
      at += "/Row" + std::to_string(row);
    }
    return peer->ui.ReadText(at + "/Name") + "|" + peer->ui.ReadText(at + "/Level") + "|" +
           peer->ui.ReadText(at + "/Class/Title");
  }
};

TEST_F(LobbyCharacterWindowsTest, CreateListDeleteAfterConfirmationAndStartSinglePlayer) {
  Click("Lobby/Menu/Window/SinglePlayer");
  EXPECT_EQ(peer->Manager().startType, GameStartType::SinglePlayer);
  ASSERT_TRUE(peer->list->IsVisible());
  EXPECT_TRUE(peer->ListedNames().empty());
  EXPECT_FALSE(peer->ui.IsActive(std::string(kList) + "Start"));
  ASSERT_TRUE(peer->ui.IsActive(std::string(kList) + "Create"));

  Click(std::string(kList) + "Create");
  ASSERT_TRUE(peer->create->IsVisible());
  CreateNamed("  Nova  ");
  // The created character is saved as "<id>.sav" under a new 8-character id and listed.
  const auto nova = SavedNamed("Nova");
  ASSERT_NE(nova, nullptr);
  EXPECT_TRUE(Varkendel::CharacterSaveId::IsValid(nova->Id())) << nova->Id();
  EXPECT_EQ(nova->SaveName(), nova->Id());
  EXPECT_TRUE(FileExists(nova->Id()));
  EXPECT_EQ(nova->DataId(), peer->session->characterClass->DataId());
  EXPECT_EQ(nova->EntityId(), peer->playerTemplate->EntityId());
  EXPECT_EQ(nova->Level(), 1);
  ASSERT_TRUE(peer->list->IsVisible());
  EXPECT_EQ(peer->ListedNames(), std::vector<std::string>{"Nova"});
  // Its row is a character sheet of the record, with the class view of its class.
  const std::string warrior = peer->session->characterClass->EntityName();
  ASSERT_FALSE(warrior.empty());
  EXPECT_EQ(RowTexts(std::string(kList) + "Characters", 0), "Nova|Level: 1|" + warrior);

  // An older save joins below it; choosing it shows it in the details panel. It was saved twice
  // through the save system, so a backup of its first save lies beside it.
  peer->WriteSave("OldHero1", "Old", 1);
  {
    const int64_t now = peer->stampNow;
    peer->stampNow = now / 2;  // still older than Nova
    peer->session->SaveSystem().SaveCharacter(*SavedNamed("Old"));
    peer->stampNow = now;
  }
  ASSERT_TRUE(peer->session->Folder().Exists("OldHero1.sav.bak"));
  Click(std::string(kList) + "Back");
  Click("Lobby/Menu/Window/SinglePlayer");
  EXPECT_EQ(peer->ListedNames(), (std::vector<std::string>{"Nova", "Old"}));
  ASSERT_NE(peer->list->SelectedPlayerCharacterData(), nullptr);
  EXPECT_EQ(peer->list->SelectedPlayerCharacterData()->CharacterName(), "Nova");
  ClickRow(std::string(kList) + "Characters", 1);
  EXPECT_EQ(peer->details->Data(), peer->list->SelectedPlayerCharacterData().get());
  EXPECT_EQ(RowTexts(std::string(kList) + "Details/Stats"), "Old|Level: 3|" + warrior);
  EXPECT_EQ(peer->Manager().selectedCharacter->CharacterName(), "Old");

  // Delete asks first: Cancel keeps the file, Yes removes it with its backup and the newest one
  // is chosen.
  Click(std::string(kList) + "Delete");
  ASSERT_TRUE(peer->MessageDialogOpen());
  Click("GlobalDialog/MessageDialog/Window/Cancel");
  EXPECT_FALSE(peer->MessageDialogOpen());
  EXPECT_TRUE(FileExists("OldHero1"));
  EXPECT_TRUE(peer->session->Folder().Exists("OldHero1.sav.bak"));
  EXPECT_EQ(peer->ListedNames().size(), 2u);
  Click(std::string(kList) + "Delete");
  Click("GlobalDialog/MessageDialog/Window/Yes");
  EXPECT_FALSE(FileExists("OldHero1"));
  EXPECT_FALSE(peer->session->Folder().Exists("OldHero1.sav.bak"));
  EXPECT_TRUE(FileExists(nova->Id()));
  EXPECT_EQ(peer->ListedNames(), std::vector<std::string>{"Nova"});
  EXPECT_EQ(peer->list->SelectedPlayerCharacterData()->CharacterName(), "Nova");

  Click(std::string(kList) + "Start");
  EXPECT_TRUE(worlds.clock.StepUntil([&] {
    const auto& spawned = peer->session->spawner->characters;
    return std::any_of(spawned.begin(), spawned.end(), [](const auto& s) { return s.characterName == "Nova"; });
  }));
}

// The details panel lists the chosen character's skills (the list is not the playing
// character's) at their total levels, the class's level added to the learnt one, in the order the
// character learnt them, whichever record lies first in memory; a character of a class without
// skills lists none.
TEST_F(LobbyCharacterWindowsTest, TheDetailsPanelListsTheChosenCharactersSkills) {
  slash->entityName = "Slash";
  mend->entityName = "Mend";
  // A class that teaches both: a saved character keeps only its class's skills.
  scholar->skillLevels = {SkillLevel{slash.get(), 1}, SkillLevel{mend.get(), 1}};
  Varkendel::GameInstance::AddSkills(std::vector<BaseSkill*>{slash.get(), mend.get()});
  Varkendel::GameInstance::AddCharacters(std::vector<BaseCharacter*>{scholar.get()});
  const auto save = [&](const char* id, const char* name, bool slashFirst) {
    auto skilled = peer->session->Record(id, name, "Meadow");
    skilled->SetDataId(scholar->DataId());
    skilled->SetEntityId(peer->playerTemplate->EntityId());
    if (slashFirst) skilled->skills.Add(CharacterSkill::Create(*slash, 2));
    skilled->skills.Add(CharacterSkill::Create(*mend, 1));
    if (!slashFirst) skilled->skills.Add(CharacterSkill::Create(*slash, 2));
    Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(peer->session->Folder(), *skilled);
  };
  save("Skilled1", "Skilled", true);
  save("Healer01", "Healer", false);
  peer->WriteSave("Plain001", "Plain", 1);
  Click("Lobby/Menu/Window/SinglePlayer");
  ASSERT_EQ(peer->ListedNames(), (std::vector<std::string>{"Healer", "Skilled", "Plain"}));
  const std::string skills = std::string(kList) + "Details/Skills/Container";
  const auto listed = [&] {
    std::vector<std::string> titles;
    peer->NameRows(skills);
    for (size_t i = 0; i < peer->Rows(skills).size(); ++i)
      titles.push_back(peer->ui.ReadText(skills + "/Row" + std::to_string(i) + "/Title") + " " +
                       peer->ui.ReadText(skills + "/Row" + std::to_string(i) + "/Level"));
    return titles;
  };
  ClickRow(std::string(kList) + "Characters", 1);
  EXPECT_TRUE(peer->ui.IsActive(std::string(kList) + "Details/Skills"));
  EXPECT_EQ(listed(), (std::vector<std::string>{"Slash Level: 3", "Mend Level: 2"}));
  ClickRow(std::string(kList) + "Characters", 0);
  EXPECT_EQ(listed(), (std::vector<std::string>{"Mend Level: 2", "Slash Level: 3"}));
  ClickRow(std::string(kList) + "Characters", 2);
  EXPECT_TRUE(listed().empty());
  ClickRow(std::string(kList) + "Characters", 1);
  EXPECT_EQ(listed(), (std::vector<std::string>{"Slash Level: 3", "Mend Level: 2"}));
}

TEST_F(LobbyCharacterWindowsTest, TypedNamesAreTrimmedAndRefusedOutsideTheLimitsWithADialogAndAWarning) {
  struct Case {
    const char* typed;
    const char* created;  // the saved name, or null when refused
    const char* warning;
    const char* dialogText;
  } cases[] = {
      {"      ", nullptr, "Cannot create character, character name is too short", "Character name is too short"},
      {"A", nullptr, "Cannot create character, character name is too short", "Character name is too short"},
      {"  Al  ", "Al", nullptr, nullptr},
      {"abcdefghijklmnopq", nullptr, "Cannot create character, character name is too long",
       "Character name is too long"},
      {"abcdefghijklmnop", "abcdefghijklmnop", nullptr, nullptr},
  };
  Click("Lobby/Menu/Window/SinglePlayer");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    if (!peer->create->IsVisible()) Click(std::string(kList) + "Create");
    const size_t before = Saved().size();
    TestSupport::CapturedLog log;
    CreateNamed(c.typed);
    if (c.created) {
      EXPECT_EQ(Saved().size(), before + 1);
      EXPECT_NE(SavedNamed(c.created), nullptr);
      EXPECT_FALSE(peer->MessageDialogOpen());
      EXPECT_TRUE(peer->list->IsVisible());  // the scene returns to the list
      continue;
    }
    EXPECT_EQ(Saved().size(), before);
    EXPECT_EQ(log.Count(c.warning), 1);
    ASSERT_TRUE(peer->MessageDialogOpen());
    EXPECT_NE(peer->MessageText().find(c.dialogText), std::string::npos) << peer->MessageText();
    EXPECT_EQ(peer->create->inputCharacterName->Text(), c.typed);  // the input keeps its text
    Click("GlobalDialog/MessageDialog/Window/Okay");
    EXPECT_TRUE(peer->create->IsVisible());
  }
}

TEST_F(LobbyCharacterWindowsTest, TheSaveLimitCountsOnlyListableSaves) {
  struct Case {
    int limit;
    int valid;
    bool withInvalid;
    bool able;
  } cases[] = {
      {5, 5, false, false}, {5, 4, true, true},   {5, 6, false, false},
      {0, 7, true, true},   {1, 1, false, false}, {1, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "limit " << c.limit << " valid " << c.valid);
    Open();
    peer->session->gameInstance->maxCharacterSaves = static_cast<uint8_t>(c.limit);
    for (int i = 0; i < c.valid; ++i) peer->WriteSave("Valid00" + std::to_string(i), "V" + std::to_string(i), i + 1);
    if (c.withInvalid) {
      peer->WriteSave("bad-id-1", "BadId", 50);
      peer->WriteSave("NoClass1", "NoClass", 51);
      peer->WriteSave("NoTmpl01", "NoTemplate", 52);
      {
        auto noClass = Varkendel::PlayerCharacterSaveFiles::LoadAllPersistentCharacterData(peer->session->Folder());
        for (auto& record : noClass) {
          if (record->CharacterName() == "NoClass") record->SetDataId(12345);
          if (record->CharacterName() == "NoTemplate") record->SetEntityId(54321);
          Varkendel::PlayerCharacterSaveFiles::SavePersistentCharacterData(peer->session->Folder(), *record);
        }
      }
    }
    int able = 0, notAble = 0;
    peer->list->eventOnAbleToCreateCharacter.Add([&] { ++able; });
    peer->list->eventOnNotAbleToCreateCharacter.Add([&] { ++notAble; });
    Click("Lobby/Menu/Window/SinglePlayer");
    EXPECT_EQ(able, c.able ? 1 : 0);
    EXPECT_EQ(notAble, c.able ? 0 : 1);
    EXPECT_EQ(peer->ui.IsActive(std::string(kList) + "Create"), c.able);
    EXPECT_EQ(peer->ListedNames().size(), static_cast<size_t>(c.valid));
  }
}

TEST_F(LobbyCharacterWindowsTest, ASaveWithABadIdIsNotListedAndNothingIsDeletedForIt) {
  peer->WriteSave("bad-id-1", "BadId", 9);  // newest, but its id is no character id
  peer->WriteSave("Good0001", "Good", 1);
  peer->WriteSave("../x0001", "Escaped", 8, "Meadow", "Esc1");  // an id that would name another folder
  TestSupport::CapturedLog log;
  int noCharacter = 0;
  peer->list->eventOnNoCharacter.Add([&] { ++noCharacter; });
  Click("Lobby/Menu/Window/Host");
  EXPECT_EQ(peer->ListedNames(), std::vector<std::string>{"Good"});
  EXPECT_TRUE(log.Has("bad-id-1"));
  // Deleting the listed one leaves the unlisted files alone.
  Click(std::string(kList) + "Delete");
  Click("GlobalDialog/MessageDialog/Window/Yes");
  EXPECT_FALSE(FileExists("Good0001"));
  EXPECT_TRUE(FileExists("bad-id-1"));
  EXPECT_TRUE(FileExists("Esc1"));
  EXPECT_TRUE(peer->ListedNames().empty());
  EXPECT_EQ(noCharacter, 1);
  EXPECT_FALSE(peer->ui.IsActive(std::string(kList) + "Start"));
  EXPECT_FALSE(peer->ui.IsActive(std::string(kList) + "Delete"));

  // Start with nothing chosen: the error dialog and the warning, and no game.
  log.Clear();
  peer->list->OnClickStart();
  EXPECT_EQ(log.Count("Cannot start game, No chosen character"), 1);
  EXPECT_TRUE(peer->MessageDialogOpen());
  EXPECT_FALSE(peer->Manager().IsServer());
}

TEST_F(LobbyCharacterWindowsTest, OpeningCreationSelectsTheFirstTemplateAndClassTwiceAndSavesTheFaction) {
  std::vector<std::string> events;
  peer->create->eventOnSelectCharacter.Add(
      [&](const IPlayerCharacterData& r) { events.push_back("template " + r.CharacterName()); });
  peer->create->eventOnSelectCharacterClass.Add(
      [&](BaseCharacter* c) { events.push_back("class " + (c ? c->EntityName() : "")); });
  peer->create->eventOnSelectFaction.Add(
      [&](Faction* f) { events.push_back(std::string("faction ") + (f ? "set" : "none")); });
  Click("Lobby/Menu/Window/SinglePlayer");
  Click(std::string(kList) + "Create");
  const std::string warrior = peer->session->characterClass->EntityName();
  EXPECT_EQ(events, (std::vector<std::string>{"template Hero", "class " + warrior, "class " + warrior, "template Hero",
                                              "class " + warrior, "class " + warrior, "faction none"}));
  EXPECT_EQ(peer->Rows(std::string(kCreate) + "Classes").size(), 1u);
  // The template row is the sheet of its preview record, the class row the class view.
  EXPECT_EQ(RowTexts(std::string(kCreate) + "Templates", 0), "Hero|Level: 1|" + warrior);
  peer->NameRows(std::string(kCreate) + "Classes");
  EXPECT_EQ(peer->ui.ReadText(std::string(kCreate) + "Classes/Row0/Title"), warrior);
  ASSERT_NE(peer->create->SelectedModel(), nullptr);
  EXPECT_TRUE(peer->create->SelectedModel()->GetGameObject().ActiveInHierarchy());
  CreateNamed("Nofaction");
  ASSERT_NE(SavedNamed("Nofaction"), nullptr);
  EXPECT_EQ(SavedNamed("Nofaction")->FactionId(), 0);

  // With a faction registered, its row is chosen on opening.
  settlers.SetName("Settlers");
  Varkendel::GameInstance::AddFactions(std::vector<Faction*>{&settlers});
  Click(std::string(kList) + "Create");
  CreateNamed("Settler");
  ASSERT_NE(SavedNamed("Settler"), nullptr);
  EXPECT_EQ(SavedNamed("Settler")->FactionId(), settlers.DataId());
  EXPECT_NE(settlers.DataId(), 0);
}

TEST_F(LobbyCharacterWindowsTest, TheFactionRowsShowEachFactionAndTheChosenRowIsTheSavedFaction) {
  settlers.SetName("Settlers");
  settlers.entityName = "Settlers";
  settlers.entityDescription = "Farmers";
  raiders.SetName("Raiders");
  raiders.entityName = "Raiders";
  raiders.entityIcon = Engine::AssetReference("icons/raiders");
  Varkendel::GameInstance::AddFactions(std::vector<Faction*>{&settlers, &raiders});
  std::vector<std::string> chosen;
  peer->create->eventOnSelectFaction.Add([&](Faction* f) { chosen.push_back(f ? f->EntityName() : "none"); });
  Click("Lobby/Menu/Window/SinglePlayer");
  Click(std::string(kList) + "Create");
  EXPECT_EQ(chosen, (std::vector<std::string>{"Settlers", "Settlers"}))
      << "the first row, chosen as it is added and again";
  const std::string rows = std::string(kCreate) + "Factions";
  ASSERT_EQ(peer->Rows(rows).size(), 2u);
  peer->NameRows(rows);
  EXPECT_EQ(peer->ui.ReadText(rows + "/Row0/Title"), "Settlers");
  EXPECT_EQ(peer->ui.ReadText(rows + "/Row0/Description"), "Farmers");
  EXPECT_FALSE(peer->ui.IsActive(rows + "/Row0/Icon")) << "a faction without an icon hides the icon";
  EXPECT_TRUE(peer->ui.IsActive(rows + "/Row1/Icon"));
  ClickRow(rows, 1);
  EXPECT_EQ(chosen.back(), "Raiders");
  CreateNamed("Raider");
  ASSERT_NE(SavedNamed("Raider"), nullptr);
  EXPECT_EQ(SavedNamed("Raider")->FactionId(), raiders.DataId());
}

TEST_F(LobbyCharacterWindowsTest, ACharacterOnAnUnregisteredMapMovesToItsClassStartWhenChosenOnlyInMemory) {
  peer->WriteSave("Lost0001", "Lost", 2, "Nowhere");
  peer->WriteSave("High0001", "Highlander", 1, "Highlands");
  Click("Lobby/Menu/Window/SinglePlayer");
  ASSERT_EQ(peer->ListedNames(), (std::vector<std::string>{"Lost", "Highlander"}));
  EXPECT_EQ(peer->Manager().selectedCharacter->CurrentMapName(), "Meadow");
  ClickRow(std::string(kList) + "Characters", 1);
  EXPECT_EQ(peer->Manager().selectedCharacter->CurrentMapName(), "Highlands");
  for (const auto& saved : Saved())
    if (saved->CharacterName() == "Lost") {
      EXPECT_EQ(saved->CurrentMapName(), "Nowhere");
    }
}

}  // namespace

namespace {

// The running game registers its player template once from the content and again under the
// network id it names it by: one template, listed once, and choosing it reads a live record.
TEST_F(LobbyCharacterWindowsTest, ATemplateRegisteredUnderTwoIdsIsOfferedOnce) {
  Varkendel::GameInstance::PlayerCharacterEntities().TryAdd(peer->playerTemplate->EntityId() + 1, peer->playerTemplate);
  Click("Lobby/Menu/Window/SinglePlayer");
  Click(std::string(kList) + "Create");
  EXPECT_EQ(peer->Rows(std::string(kCreate) + "Templates").size(), 1u);
  EXPECT_EQ(RowTexts(std::string(kCreate) + "Templates", 0),
            "Hero|Level: 1|" + peer->session->characterClass->EntityName());
  CreateNamed("Twice");
  EXPECT_NE(SavedNamed("Twice"), nullptr);
}

}  // namespace
