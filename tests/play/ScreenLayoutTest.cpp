#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Template.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/storage/TempFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/GameWindow.h"
#include "engine/window/PngFile.h"
#include "engine/window/TextRaster.h"
#include "engine/window/WindowRenderer.h"
#include "play/ScreenLayoutCheck.h"
#include "screens/ScreenWorld.h"
#include "screens/dashboard/VehicleUiDashboardDisplay.h"
#include "support/FakeAudioManager.h"
#include "support/WindowTestWorld.h"
#include "systems/events/RaceStandings.h"
#include "systems/events/RaceStandingsItem.h"
#include "ui/framework/ScreenBase.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One screen as a person sees it: the roots of one template or of one scene's objects, shown
// together, with the windows a player opens on them and those that close meanwhile.
struct LayoutCase {
  std::string name;
  std::string source;               // a template's name, or "scene:" and a scene's name
  std::vector<std::string> roots;   // a scene's root objects shown together (all of a template)
  std::vector<std::string> open;    // paths from a root, made active with their parents
  std::vector<std::string> closed;  // paths from a root, made inactive
};

// GamePlayUi's windows each open on their own over the world (the HUD closes behind none of
// them, but a window is laid out for the whole view). The entity panels follow the entity they
// name, placed in the world each frame, and the HUD's shelves hold rows made at run time.
const std::set<std::string> kFollowEntities{"TargetCharacter", "TargetNpc",      "TargetItemDrop",
                                            "TargetVehicle",   "TargetBuilding", "TargetHarvestable"};

std::vector<LayoutCase> GamePlayWindows() {
  std::vector<LayoutCase> cases;
  std::ifstream in(fs::path(ROADHAVEN_CONTENT) / "templates/hud/GamePlayUi.json");
  const json doc = json::parse(in);
  for (const json& child : doc["children"]) {
    const std::string name = child.value("name", "");
    if (child.value("active", true) || kFollowEntities.count(name)) continue;
    cases.push_back({"GamePlayUi " + name, "GamePlayUi", {}, {"GamePlayUi/" + name}, {"GamePlayUi/Hud"}});
  }
  return cases;
}

// Every screen and window of content/, as a player meets them.
std::vector<LayoutCase> Screens() {
  std::vector<LayoutCase> cases{
      {"main menu", "scene:MainMenu", {"MainMenuScreen"}, {}, {}},
      {"profiles", "scene:MainMenu", {"UserProfileScreen"}, {"UserProfileScreen/Window"}, {}},
      {"new profile", "scene:MainMenu", {"UserProfileScreen"}, {"UserProfileScreen/ExtraWindow"}, {}},
      {"rating prompt", "scene:MainMenu", {"ReviewRequestScreen"}, {"ReviewRequestScreen/Window"}, {}},
      {"quit confirmation", "scene:MainMenu", {"QuitConfirmScreen"}, {"QuitConfirmScreen/Window"}, {}},
      {"lobby", "scene:Lobby", {}, {}, {}},
      {"multi-server lobby", "scene:MmoLobby", {}, {}, {}},
      {"HUD with the chat", "GamePlayUi", {}, {}, {}},
      {"HUD in the car", "GamePlayUi", {}, {"GamePlayUi/Hud/VehicleControls"}, {"GamePlayUi/Hud/AvatarControls"}},
      {"HUD when dead", "GamePlayUi", {}, {"GamePlayUi/Hud/DeadControls"}, {"GamePlayUi/Hud/AvatarControls"}},
      {"stats bar", "StatsBar", {}, {"StatsBar/Info"}, {}},
      {"notifications", "Notifications", {}, {}, {}},
      {"loading", "OverlayScreen", {}, {}, {}},
      {"race HUD", "RaceInformationHud", {}, {"RaceInformationHud/Panel"}, {}},
      {"race standings", "RaceStandings", {}, {"RaceStandings/Panel"}, {}},
      {"race lap times", "RaceLapTimes", {}, {}, {}},
      {"frame-rate lock", "FpsCheckLockPanel", {}, {}, {}},
      {"big map", "MapManager", {}, {"MapManager/BigMap/Window"}, {}},
      {"screen marker", "ScreenMarker", {}, {}, {}},
      {"message dialog", "GlobalDialog", {}, {"GlobalDialog/MessageDialog/Window"}, {}},
      {"input dialog", "GlobalDialog", {}, {"GlobalDialog/InputDialog/Window"}, {}},
      {"PIN dialog", "GlobalDialog", {}, {"GlobalDialog/PinDialog/Window"}, {}},
      {"cash shop", "CashShop", {}, {}, {}},
      {"player bank", "PlayerBank", {}, {}, {}},
      {"guild bank", "GuildBank", {}, {}, {}},
      {"cross promotion", "CrossPromoScreen", {}, {}, {}},
      {"progress", "ProgressScreen", {}, {}, {}},
      {"photo mode", "PhotoModeScreen", {}, {}, {}},
      {"pause", "PauseScreen", {}, {}, {}},
      {"store", "StoreScreen", {}, {}, {}},
      {"how to play", "HowToPlayScreen", {}, {}, {}},
      {"race start",
       "VehicleEventScreen",
       {},
       {},
       {"VehicleEventScreen/Window/Complete", "VehicleEventScreen/Window/Start/UnlockButton",
        "VehicleEventScreen/Window/Start/Locked"}},
      {"race start, locked",
       "VehicleEventScreen",
       {},
       {},
       {"VehicleEventScreen/Window/Complete", "VehicleEventScreen/Window/Start/StartButton"}},
      {"race result", "VehicleEventScreen", {}, {}, {"VehicleEventScreen/Window/Start"}},
      {"refuel", "RefuelVehicleScreen", {}, {}, {}},
      {"repair", "RepairVehicleScreen", {}, {}, {}},
      {"car evacuation", "VehicleEvacuationScreen", {}, {}, {}},
      {"medical evacuation", "MedicalEvacuationScreen", {}, {}, {}},
      {"options", "OptionsScreen", {}, {}, {}},
      {"screen template", "ScreenTemplate", {}, {}, {}},
      {"garage vinyls", "VehicleVinylScreen", {}, {}, {}},
      {"garage customisation", "VehicleCustomizationMenu", {}, {}, {}},
      {"garage selection", "VehicleSelectionMenu", {}, {}, {}},
      {"garage engine", "VehicleEngineScreen", {}, {}, {}},
      {"garage turbo", "VehicleTurboScreen", {}, {}, {}},
      {"garage wheels", "VehicleWheelsScreen", {}, {}, {}},
      {"garage paint", "VehiclePaintScreen", {}, {}, {}},
      {"garage car data", "VehicleDataUi", {}, {}, {}},
      {"property purchase", "PropertyPurchaseScreen", {}, {}, {}},
      {"property customisation", "PropertyCustomizationScreen", {}, {}, {}},
      {"avatar select", "AvatarSelectScreen", {}, {}, {}},
      {"avatar selection", "AvatarSelectionMenu", {}, {}, {}},
  };
  for (LayoutCase& c : GamePlayWindows()) cases.push_back(std::move(c));
  return cases;
}

// What a player sees at once in each stage of the road: the screens open together, and the
// layers among them that must not cover one another (paths from a screen's root; a screen whole
// where it is one layer). The screen marker follows a place in the world and is left out, as
// are the rows the race's shelves and the notices make at run time; the open world has no
// minimap. The start and result views dim the world and the HUD behind them on purpose: over
// them only the stats bar is read. The texts the game writes as the stage comes are written
// first, as it writes them.
struct Stage {
  std::string name;
  std::vector<LayoutCase> screens;
  std::vector<std::string> layers;
  std::vector<std::pair<std::string, std::string>> texts;  // path, text
};

std::vector<Stage> Stages() {
  // The chat's field is shown as a player types into it (Enter).
  const LayoutCase onFoot{
      "HUD on foot", "GamePlayUi", {}, {"GamePlayUi/Hud/AvatarControls/Hotkeys", "GamePlayUi/Hud/Chat/Entry"}, {}};
  const LayoutCase inTheCar{"HUD in the car",
                            "GamePlayUi",
                            {},
                            {"GamePlayUi/Hud/VehicleControls", "GamePlayUi/Hud/Chat/Entry"},
                            {"GamePlayUi/Hud/AvatarControls"}};
  const LayoutCase notices{"notifications", "Notifications", {}, {}, {}};
  const LayoutCase statsBar{"stats bar", "StatsBar", {}, {"StatsBar/Info"}, {}};
  const LayoutCase raceHud{"race HUD", "RaceInformationHud", {}, {"RaceInformationHud/Panel"}, {}};
  const LayoutCase standings{"race standings", "RaceStandings", {}, {"RaceStandings/Panel"}, {}};
  const LayoutCase lapTimes{"race lap times", "RaceLapTimes", {}, {}, {}};
  const LayoutCase startView{"race start",
                             "VehicleEventScreen",
                             {},
                             {},
                             {"VehicleEventScreen/Window/Complete", "VehicleEventScreen/Window/Start/UnlockButton",
                              "VehicleEventScreen/Window/Start/Locked"}};
  const LayoutCase resultView{"race result", "VehicleEventScreen", {}, {}, {"VehicleEventScreen/Window/Start"}};
  const std::vector<std::string> carLayers{"GamePlayUi/Hud/VehicleControls", "GamePlayUi/Hud/Chat", "Notifications"};
  auto with = [](std::vector<std::string> layers, const std::vector<std::string>& more) {
    layers.insert(layers.end(), more.begin(), more.end());
    return layers;
  };
  const std::vector<std::pair<std::string, std::string>> grid{{"RaceInformationHud/Panel/Position", "1 / 4"},
                                                              {"RaceInformationHud/Panel/LapTimer", "00:00:00"},
                                                              {"RaceInformationHud/Panel/TotalTime", "00:00:00"},
                                                              {"RaceInformationHud/Panel/Counter", "3"}};
  std::vector<std::pair<std::string, std::string>> racing = grid;
  racing.push_back({"RaceInformationHud/Panel/Counter", "GO!"});
  racing.push_back({"RaceInformationHud/Panel/Penalty", "+ 5 sec"});
  const std::vector<std::pair<std::string, std::string>> bar{{"StatsBar/Info/Health", "100"},
                                                             {"StatsBar/Info/Energy", "84"},
                                                             {"StatsBar/Info/Cash", "23 100"},
                                                             {"StatsBar/Info/Crypto", "150"},
                                                             {"StatsBar/Info/Fuel", "11.3 Gal"},
                                                             {"StatsBar/Info/VehicleDamage", "100 %"},
                                                             {"VehicleEventScreen/Window/Title", "RACE Lv. 1"},
                                                             {"VehicleEventScreen/Window/EventName", "GearUp Sprint"}};
  std::vector<std::pair<std::string, std::string>> result = bar;
  result.push_back({"VehicleEventScreen/Window/Complete/Prize", "EARNINGS: 3 100"});
  result.push_back({"VehicleEventScreen/Window/Complete/Rank", "1"});
  result.push_back({"VehicleEventScreen/Window/Complete/Time", "00:31.180"});
  return {
      {"open world on foot",
       {onFoot, notices},
       {"GamePlayUi/Hud/AvatarControls", "GamePlayUi/Hud/Chat", "Notifications"},
       {}},
      {"open world in the car", {inTheCar, notices}, carLayers, {}},
      {"race start view", {inTheCar, notices, startView, statsBar}, {"VehicleEventScreen", "StatsBar"}, bar},
      {"race grid", {inTheCar, notices, raceHud}, with(carLayers, {"RaceInformationHud"}), grid},
      {"racing",
       {inTheCar, notices, raceHud, standings, lapTimes},
       with(carLayers, {"RaceInformationHud", "RaceStandings", "RaceLapTimes"}),
       racing},
      {"race result",
       {inTheCar, notices, raceHud, standings, lapTimes, resultView, statsBar},
       {"VehicleEventScreen", "StatsBar"},
       result},
  };
}

struct Size {
  int32_t width;
  int32_t height;
};
constexpr Size kSizes[] = {{1280, 720}, {1920, 1080}};

// The shipped content loaded as the game loads it, with the interface manager and a silent
// audio manager the screens call on when they open.
struct LayoutWorld : GameAssets::Scripts::Interface::Testing::ScreenWorld {
  Engine::TextRaster raster;
  LayoutWorld(Size size) {
    Persistent<FakeAudioManager>("AudioManager");
    const Engine::ContentReport report =
        GameAssets::Scripts::Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    EXPECT_TRUE(report.Clean()) << report.ToString();
    manager = Persistent<GameAssets::Scripts::Interface::InterfaceManager>("InterfaceManager");
    Engine::Screen::Of(world).SetResolution(size.width, size.height, false);
  }

  Engine::GameObject* Find(const std::string& path) {
    const size_t slash = path.find('/');
    Engine::GameObject* go = nullptr;
    for (Engine::GameObject* root : roots)
      if (root->Name() == path.substr(0, slash)) go = root;
    if (!go || slash == std::string::npos) return go;
    std::string rest = path.substr(slash + 1);
    while (go && !rest.empty()) {
      const size_t next = rest.find('/');
      const std::string part = rest.substr(0, next);
      Engine::GameObject* found = nullptr;
      for (size_t i = 0; i < go->GetTransform().ChildCount(); ++i)
        if (go->GetTransform().GetChild(i)->GetGameObject().Name() == part)
          found = &go->GetTransform().GetChild(i)->GetGameObject();
      go = found;
      rest = next == std::string::npos ? "" : rest.substr(next + 1);
    }
    return go;
  }

  std::vector<Engine::GameObject*> AllRoots() const {
    std::vector<Engine::GameObject*> roots;
    for (const auto& scene : world.Scenes())
      for (Engine::GameObject* root : scene->RootObjects()) roots.push_back(root);
    return roots;
  }
  bool Alive(const Engine::GameObject* go) const {
    const std::vector<Engine::GameObject*> all = AllRoots();
    return std::find(all.begin(), all.end(), go) != all.end();
  }

  // Makes the case's roots, opens its screens and windows and lets a few frames lay them out.
  void Open(const LayoutCase& c) {
    auto& store = world.Service<Engine::ContentStore>();
    if (c.source.rfind("scene:", 0) == 0) {
      const Engine::SceneAsset* scene = store.FindScene(c.source.substr(6));
      ASSERT_NE(scene, nullptr) << c.source;
      const std::vector<Engine::GameObject*> before = AllRoots();
      scene->Populate(world.ActiveScene());
      // The screens kept across scene loads move to the kept scene as they wake.
      world.StepFrames(1, 1.0f / 60);
      for (Engine::GameObject* go : AllRoots()) {
        if (std::find(before.begin(), before.end(), go) != before.end()) continue;
        made.push_back(go);
        if (c.roots.empty() || std::find(c.roots.begin(), c.roots.end(), go->Name()) != c.roots.end())
          roots.push_back(go);
      }
    } else {
      Engine::Template* t = store.FindTemplate(c.source);
      ASSERT_NE(t, nullptr) << c.source;
      Engine::GameObject* go = t->Instantiate();
      go->SetName(c.source);
      roots.push_back(go);
      made.push_back(go);
    }
    world.StepFrames(2, 1.0f / 60);
    // A second copy of a kept manager takes itself away as it wakes.
    std::erase_if(roots, [&](Engine::GameObject* go) { return !Alive(go); });
    std::erase_if(made, [&](Engine::GameObject* go) { return !Alive(go); });
    // The scene's other screens are not this case's: they are checked and drawn in their own.
    for (Engine::GameObject* go : made)
      if (std::find(roots.begin(), roots.end(), go) == roots.end() && go->GetComponent<Engine::Canvas>())
        go->SetActive(false);
    for (Engine::GameObject* root : roots)
      if (auto* screen = root->GetComponent<GameAssets::Scripts::Interface::ScreenBase>()) screen->Show();
    for (const std::string& path : c.open) {
      Engine::GameObject* go = Find(path);
      ASSERT_NE(go, nullptr) << path;
      for (Engine::Transform* t = &go->GetTransform(); t; t = t->Parent()) t->GetGameObject().SetActive(true);
      // A window inside a screen opens as the screen shows.
      for (Engine::Transform* t = &go->GetTransform(); t; t = t->Parent())
        if (auto* screen = t->GetGameObject().GetComponent<GameAssets::Scripts::Interface::ScreenBase>()) {
          screen->Show();
          break;
        }
    }
    for (const std::string& path : c.closed) {
      Engine::GameObject* go = Find(path);
      ASSERT_NE(go, nullptr) << path;
      go->SetActive(false);
    }
    world.StepFrames(3, 1.0f / 60);
  }

  // Closes the case's screens and takes its objects away, for the next case in the same world.
  void Close() {
    for (Engine::GameObject* root : made) {
      if (auto* screen = root->GetComponent<GameAssets::Scripts::Interface::ScreenBase>()) screen->Hide();
      world.Destroy(root);
    }
    roots.clear();
    made.clear();
    world.StepFrames(2, 1.0f / 60);
  }

  std::vector<Engine::GameObject*> roots;  // the case's screens
  std::vector<Engine::GameObject*> made;   // everything the case made
};

class ScreenLayoutTest : public ::testing::TestWithParam<Size> {};

// Every screen and window of the shipped content, at both window sizes the game is laid out for.
TEST_P(ScreenLayoutTest, EveryScreenReads) {
  LayoutWorld w(GetParam());
  Testing::ScreenLayoutCheck check(w.world, w.raster, ROADHAVEN_CONTENT);
  for (const LayoutCase& c : Screens()) {
    SCOPED_TRACE(c.name + " at " + std::to_string(GetParam().width) + " x " + std::to_string(GetParam().height));
    w.Open(c);
    std::string all;
    int count = 0;
    for (const std::string& f : check.Faults(w.roots)) {
      all += "\n  " + f;
      ++count;
    }
    EXPECT_EQ(count, 0) << c.name << ":" << all;
    w.Close();
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScreenLayoutTest, ::testing::ValuesIn(kSizes), [](const auto& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

// The dashboard's fuel and condition as the car's bookkeeping writes them when a car is boarded.
void ShowCarValues(LayoutWorld& w) {
  for (auto* dashboard : w.world.FindObjectsOfType<GameAssets::Scripts::Interface::VehicleUiDashboardDisplay>()) {
    dashboard->SetPlayerCarFuelType(1);
    dashboard->SetVehicleFuel(44.0f);
    dashboard->SetVehicleHealth(100.0f);
  }
  w.world.StepFrames(1, 1.0f / 60);
}

// The standings' rows of the shipped races' largest field (the coast run's four opponents and
// the player), made and placed as the standings make them when the race starts.
void ShowStandingRows(LayoutWorld& w) {
  Engine::GameObject* go = w.Find("RaceStandings");
  auto* standings = go ? go->GetComponent<GameAssets::Scripts::Racing::RaceStandings>() : nullptr;
  if (!standings) return;
  ASSERT_NE(standings->standingsItemPrefab, nullptr);
  ASSERT_NE(standings->tableTransform.Get(), nullptr);
  for (int place = 1; place <= 5; ++place) {
    Engine::GameObject* made =
        Engine::Instantiate(standings->standingsItemPrefab->GetGameObject(), standings->tableTransform.Get());
    made->GetTransform().SetLocalPosition({0, -static_cast<float>(place) * standings->spacing, 0});
    auto* row = made->GetComponent<GameAssets::Scripts::Racing::RaceStandingsItem>();
    ASSERT_NE(row, nullptr);
    row->rank.Get()->text = std::to_string(place);
    row->racerName.Get()->text = place == 1 ? "Racer" : "Brook";
    row->time.Get()->text = "00:05:07";
  }
  w.world.StepFrames(1, 1.0f / 60);
}

// Each stage of the road with its screens open together, at both window sizes: what one layer
// shows does not cover what another shows.
TEST_P(ScreenLayoutTest, EveryStageReadsWithItsLayersTogether) {
  LayoutWorld w(GetParam());
  Testing::ScreenLayoutCheck check(w.world, w.raster, ROADHAVEN_CONTENT);
  for (const Stage& stage : Stages()) {
    SCOPED_TRACE(stage.name + " at " + std::to_string(GetParam().width) + " x " + std::to_string(GetParam().height));
    for (const LayoutCase& c : stage.screens) w.Open(c);
    ShowCarValues(w);
    ASSERT_NO_FATAL_FAILURE(ShowStandingRows(w));
    for (const auto& [path, text] : stage.texts) {
      Engine::GameObject* go = w.Find(path);
      ASSERT_NE(go, nullptr) << path;
      go->GetComponent<Engine::Text>()->text = text;
    }
    w.world.StepFrames(1, 1.0f / 60);
    std::vector<Engine::GameObject*> layers;
    for (const std::string& path : stage.layers) {
      Engine::GameObject* layer = w.Find(path);
      ASSERT_NE(layer, nullptr) << path;
      layers.push_back(layer);
    }
    std::string all;
    int count = 0;
    for (const std::string& f : check.LayerFaults(layers)) {
      all += "\n  " + f;
      ++count;
    }
    EXPECT_EQ(count, 0) << stage.name << ":" << all;
    w.Close();
  }
}

// The chat window where it stood before, over the left of the dashboard: each screen alone
// reads, but together the chat's panel covers the fuel gauge's figure and its field the rev
// counter's.
TEST(ScreenLayoutStageTest, FindsTheChatOverTheDashboard) {
  LayoutWorld w({1280, 720});
  Testing::ScreenLayoutCheck check(w.world, w.raster, ROADHAVEN_CONTENT);
  w.Open({"HUD in the car",
          "GamePlayUi",
          {},
          {"GamePlayUi/Hud/VehicleControls", "GamePlayUi/Hud/Chat/Entry"},
          {"GamePlayUi/Hud/AvatarControls"}});
  ShowCarValues(w);
  Engine::GameObject* dashboard = w.Find("GamePlayUi/Hud/VehicleControls");
  Engine::GameObject* chat = w.Find("GamePlayUi/Hud/Chat");
  ASSERT_NE(dashboard, nullptr);
  ASSERT_NE(chat, nullptr);
  auto faults = [&] {
    std::string all;
    for (const std::string& f : check.LayerFaults({dashboard, chat})) all += f + "\n";
    return all;
  };
  EXPECT_EQ(faults(), "") << "the shipped chat stands clear of the dashboard";

  auto* rect = chat->GetComponent<Engine::RectTransform>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({-390, -170});
  rect->SetSizeDelta({480, 220});
  w.world.StepFrames(2, 1.0f / 60);
  const std::string all = faults();
  EXPECT_NE(all.find("covered: GamePlayUi/Hud/VehicleControls/Dashboard/Fuel/Label"), std::string::npos) << all;
  EXPECT_NE(all.find("across layers: GamePlayUi/Hud/VehicleControls/Dashboard/Gauges/RPMLabel"), std::string::npos)
      << all;
  for (const std::string& f : check.Faults({dashboard, chat}))
    EXPECT_EQ(f.find("Dashboard/Fuel/Label"), std::string::npos) << "a screen alone does not see it: " << f;
  w.Close();
}

// Each screen of the table drawn in a 1280 x 720 window, as a picture beside the test's build
// folder (screens/<name>.png), for docs/screens and for a person to look at.
TEST(ScreenLayoutPictures, EveryScreenDrawnAt1280x720) {
  // The window test's own world stays empty; the screens' world is drawn in its window.
  TestSupport::WindowTestWorld display(1280, 720, ROADHAVEN_CONTENT);
  Engine::GameWindow& window = display.Window();
  Engine::WindowRenderer& renderer = display.Renderer();
  LayoutWorld w({1280, 720});
  const fs::path folder = fs::path(ROADHAVEN_PLAY_SHOTS) / "screens";
  fs::create_directories(folder);
  for (const LayoutCase& c : Screens()) {
    SCOPED_TRACE(c.name);
    w.Open(c);
    renderer.RenderFrame(w.world);
    const Engine::Vector2Int size = window.DrawableSize();
    std::vector<uint8_t> pixels = Engine::WindowRenderer::ReadPixels(size.x, size.y);
    window.SwapBuffers();
    std::string file = c.name;
    std::replace_if(
        file.begin(), file.end(), [](char ch) { return ch == ' ' || ch == ','; }, '-');
    EXPECT_TRUE(Engine::PngFile::Write(folder / (file + ".png"), size.x, size.y, pixels));
    w.Close();
  }
}

// A quest's description longer than one line of the quest window's detail dialog wraps inside
// its box, as the window draws it; set to run on, the same text is told to run past it.
TEST(ScreenLayoutWrapTest, ALongQuestDescriptionWrapsInsideTheQuestWindow) {
  LayoutWorld w({1280, 720});
  Testing::ScreenLayoutCheck check(w.world, w.raster, ROADHAVEN_CONTENT);
  w.Open({"quests", "GamePlayUi", {}, {"GamePlayUi/Quests/Dialog/Description"}, {"GamePlayUi/Hud"}});
  Engine::GameObject* description = w.Find("GamePlayUi/Quests/Dialog/Description");
  ASSERT_NE(description, nullptr);
  auto* text = description->GetComponent<Engine::Text>();
  text->text = "Three wolf pelts would keep the children warm this winter; the wolves den north of the road.";
  // The detail dialog shows a quest the player picked; there is none, so it is opened by hand.
  for (Engine::Transform* t = &description->GetTransform(); t; t = t->Parent()) t->GetGameObject().SetActive(true);
  ASSERT_TRUE(description->ActiveInHierarchy());
  auto told = [&] {
    for (const std::string& f : check.Faults(w.roots))
      if (f.rfind("text does not fit: GamePlayUi/Quests/Dialog/Description", 0) == 0) return true;
    return false;
  };
  EXPECT_FALSE(told()) << "wrapped, the description fits its box";
  text->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  EXPECT_TRUE(told()) << "on one line it runs past the window";

  w.Close();
}

// The table names every template and scene whose root is a canvas: a new screen is checked too.
TEST(ScreenLayoutTable, NamesEveryScreenOfTheContent) {
  std::set<std::string> listed;
  for (const LayoutCase& c : Screens()) listed.insert(c.source);
  for (const auto& entry : fs::recursive_directory_iterator(ROADHAVEN_CONTENT)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const json doc = json::parse(in, nullptr, false);
    if (!doc.is_object()) continue;
    auto hasCanvas = [](const json& node) {
      for (const json& c : node.value("components", json::array()))
        if (c.value("type", "") == "Canvas") return true;
      return false;
    };
    bool screen = false;
    if (doc.value("type", "") == "Template") {
      screen = hasCanvas(doc);
      for (const json& child : doc.value("children", json::array())) screen = screen || hasCanvas(child);
    }
    if (doc.value("type", "") == "Scene")
      for (const json& object : doc.value("objects", json::array())) screen = screen || hasCanvas(object);
    if (!screen) continue;
    const std::string name = (doc.value("type", "") == "Scene" ? "scene:" : "") + entry.path().stem().string();
    EXPECT_TRUE(listed.count(name)) << entry.path() << " is a screen the layout check does not open";
  }
}

// A seeded template at 1280 x 720: loaded from `file` (in `folder`), opened under its own name and
// laid out, with the layout check over it (its pictures found under `pictures`).
struct SeededLayout {
  GameAssets::Scripts::Interface::Testing::ScreenWorld w;
  Engine::TextRaster raster;
  Engine::GameObject* root = nullptr;
  std::unique_ptr<Testing::ScreenLayoutCheck> check;

  void Open(const fs::path& file, const fs::path& folder, const std::string& name, const fs::path& pictures) {
    Engine::Screen::Of(w.world).SetResolution(1280, 720, false);
    auto& store = w.world.Service<Engine::ContentStore>();
    const Engine::ContentReport report = store.LoadFile(file, folder);
    ASSERT_TRUE(report.Clean()) << report.ToString();
    root = store.FindTemplate(name)->Instantiate();
    root->SetName(name);
    w.world.StepFrames(2, 1.0f / 60);
    check = std::make_unique<Testing::ScreenLayoutCheck>(w.world, raster, pictures);
  }
};

// A small layout with two buttons laid over each other, a label too long for its box, a
// picture that does not exist, a panel hanging off the right edge, numbers with no label beside
// them, a sliced image whose sprite has no border and a dark label on a dark lamp: each is told.
TEST(ScreenLayoutCheckTest, FindsTheSeededFaults) {
  TempFolder folder;
  const fs::path file = folder.Path() / "Seeded.json";
  std::ofstream(file) << R"({
  "type": "Template",
  "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
  "children": [
    {"name": "Play", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [200, 50]},
      {"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Label", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"type": "Text", "text": "Play", "fontSize": 20, "color": "#000000"}]}]},
    {"name": "Quit", "components": [
      {"type": "RectTransform", "anchoredPosition": [40, 20], "sizeDelta": [200, 50]},
      {"type": "Image"}, {"type": "Button"}]},
    {"name": "Long", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [60, 20]},
      {"type": "Text", "text": "A label far too long for its box", "fontSize": 20}]},
    {"name": "Missing", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [40, 40]},
      {"type": "Image", "sprite": "icons/noSuchPicture"}]},
    {"name": "Off", "components": [
      {"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [100, 100]},
      {"type": "Image"}]},
    {"name": "Lonely", "components": [
      {"type": "RectTransform", "anchoredPosition": [-400, 0], "sizeDelta": [60, 30]},
      {"type": "Text", "text": "20", "fontSize": 20}]},
    {"name": "Energy", "components": [
      {"type": "RectTransform", "anchoredPosition": [-400, 200], "sizeDelta": [60, 30]},
      {"type": "Text", "text": "35", "fontSize": 20}]},
    {"name": "EnergyCaption", "components": [
      {"type": "RectTransform", "anchoredPosition": [-400, 240], "sizeDelta": [120, 30]},
      {"type": "Text", "text": "Energy", "fontSize": 20}]},
    {"name": "Fuel", "components": [
      {"type": "RectTransform", "anchoredPosition": [-400, -200], "sizeDelta": [80, 30]},
      {"type": "Text", "text": "44 L", "fontSize": 20}]},
    {"name": "Cash", "components": [
      {"type": "RectTransform", "anchoredPosition": [-200, -200], "sizeDelta": [80, 30]},
      {"type": "Text", "text": "1 500", "fontSize": 20}]},
    {"name": "CashIcon", "components": [
      {"type": "RectTransform", "anchoredPosition": [-260, -200], "sizeDelta": [30, 30]},
      {"type": "Image", "sprite": "icons/cashColorIcon"}]},
    {"name": "Framed", "components": [
      {"type": "RectTransform", "anchoredPosition": [200, -200], "sizeDelta": [120, 60]},
      {"type": "Image", "sprite": "map/panel", "imageType": 1}],
     "children": [{"name": "Count", "components": [
       {"type": "RectTransform", "sizeDelta": [60, 30]},
       {"type": "Text", "text": "7", "fontSize": 20}]}]},
    {"name": "Lamp", "components": [
      {"type": "RectTransform", "anchoredPosition": [400, -100], "sizeDelta": [70, 30]},
      {"type": "Image", "color": "#1A0000"}],
     "children": [{"name": "Label", "components": [
       {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"type": "Text", "text": "HEAT", "fontSize": 16, "color": "#000000"}]}]},
    {"name": "Stretched", "components": [
      {"type": "RectTransform", "anchoredPosition": [400, 200], "sizeDelta": [80, 40]},
      {"type": "Image", "sprite": "icons/cashColorIcon", "imageType": 1}]}
  ]
})";
  SeededLayout seeded;
  ASSERT_NO_FATAL_FAILURE(seeded.Open(file, folder.Path(), "Seeded", ROADHAVEN_CONTENT));
  GameAssets::Scripts::Interface::Testing::ScreenWorld& w = seeded.w;
  Testing::ScreenLayoutCheck& check = *seeded.check;
  Engine::GameObject* root = seeded.root;
  const std::vector<std::string> faults = check.Faults({root});
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_EQ(faults.size(), 8u) << all;
  auto told = [&](const std::string& start) {
    for (const std::string& f : faults)
      if (f.rfind(start, 0) == 0) return true;
    return false;
  };
  EXPECT_TRUE(told("overlap: Seeded/Play")) << all;
  EXPECT_TRUE(told("text does not fit: Seeded/Long")) << all;
  EXPECT_TRUE(told("no picture: Seeded/Missing")) << all;
  EXPECT_TRUE(told("outside the view: Seeded/Off")) << all;
  // A number alone, and one whose only neighbour is the panel behind it; a number under its
  // caption, with its unit or beside its icon reads.
  EXPECT_TRUE(told("no label: Seeded/Lonely")) << all;
  EXPECT_TRUE(told("no label: Seeded/Framed/Count")) << all;
  // A sliced image of a sprite without a border would stretch its corners.
  EXPECT_TRUE(told("no border: Seeded/Stretched")) << all;
  // Black on a dark red lamp; in white it reads.
  EXPECT_TRUE(told("low contrast: Seeded/Lamp/Label 'HEAT' over Seeded/Lamp")) << all;

  w.ui.Find("Seeded/Lamp/Label").GetComponent<Engine::Text>()->color = Engine::Color::white;
  for (const std::string& f : check.Faults({root})) EXPECT_EQ(f.rfind("low contrast", 0), std::string::npos) << f;

  // Apart, the two buttons are fine, and a button's own label lies within it.
  w.ui.Find("Seeded/Quit").GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, -100});
  for (const std::string& f : check.Faults({root})) EXPECT_EQ(f.rfind("overlap", 0), std::string::npos) << f;
}

// A white placeholder square is a picture that exists but shows nothing: drawn whole it is told;
// drawn sliced (a panel's ground) or filled (a bar) it is what the content means, and a picture of
// two colours is a picture.
TEST(ScreenLayoutCheckTest, APlainFillDrawnAsAPictureIsTold) {
  TempFolder folder;
  const fs::path sprites = folder.Path() / "sprites" / "seeded";
  fs::create_directories(sprites);
  constexpr int32_t kSide = 16;
  std::vector<uint8_t> white(static_cast<size_t>(kSide * kSide * 4), 255);
  std::vector<uint8_t> drawn = white;
  for (size_t i = 0; i < drawn.size() / 2; i += 4) drawn[i] = drawn[i + 1] = 40;  // a dark half
  ASSERT_TRUE(Engine::PngFile::Write(sprites / "blank.png", kSide, kSide, white));
  ASSERT_TRUE(Engine::PngFile::Write(sprites / "drawn.png", kSide, kSide, drawn));
  std::ofstream(sprites / "blank.border") << "4 4 4 4\n";
  const fs::path file = folder.Path() / "Blank.json";
  std::ofstream(file) << R"({
  "type": "Template",
  "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
  "children": [
    {"name": "Placeholder", "components": [
      {"type": "RectTransform", "anchoredPosition": [-300, 0], "sizeDelta": [160, 80]},
      {"type": "Image", "sprite": "seeded/blank"}]},
    {"name": "Panel", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [160, 80]},
      {"type": "Image", "sprite": "seeded/blank", "imageType": 1}]},
    {"name": "Bar", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [160, 20]},
      {"type": "Image", "sprite": "seeded/blank", "imageType": 3, "fillMethod": 0}]},
    {"name": "Picture", "components": [
      {"type": "RectTransform", "anchoredPosition": [300, 0], "sizeDelta": [160, 80]},
      {"type": "Image", "sprite": "seeded/drawn"}]}
  ]
})";
  SeededLayout seeded;
  ASSERT_NO_FATAL_FAILURE(seeded.Open(file, folder.Path(), "Blank", folder.Path()));
  std::string all;
  for (const std::string& f : seeded.check->Faults({seeded.root})) all += f + "\n";
  EXPECT_EQ(
      all,
      "blank picture: Blank/Placeholder draws sprite 'seeded/blank', a plain fill of one colour, as its picture\n");
}

}  // namespace
