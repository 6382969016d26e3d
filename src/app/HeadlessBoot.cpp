#include "app/HeadlessBoot.h"

#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "app/HeadlessLobby.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "progress/save/DataHolder.h"
#include "progress/save/GameData.h"
#include "progress/world/IFpsCheckUp.h"
#include "progress/world/IGameSession.h"
#include "progress/world/IWorldStreamingPlayer.h"
#include "progress/world/SceneLoaderManager.h"
#include "progress/world/WorldStreamer.h"
#include "screens/menus/MainMenuScreen.h"
#include "screens/menus/UserProfileScreen.h"
#include "systems/openworld/OpenWorldManager.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/OverlayScreen.h"
#include "ui/framework/ScreenInstances.h"
#include "ui/player/IMenuPlayerManager.h"

namespace GameAssets::Scripts::Data {

namespace {

using Managers::ActiveScene;
using Managers::SceneLoaderManager;
using Managers::WorldStreamer;

class Road {
 public:
  Road(Engine::World& world, std::function<void(const std::string&)> print, std::function<bool()> pace)
      : world_(world), print_(std::move(print)), pace_(std::move(pace)) {}

  // Steps frames until `done` holds; false (with a line) when the budget ran out first.
  bool Await(const std::string& stage, const std::function<bool()>& done, int* frames = nullptr,
             int budget = HeadlessBoot::kStageFrameBudget) {
    for (int frame = 0; frame <= budget; ++frame) {
      if (done()) {
        if (frames) *frames = frame;
        return true;
      }
      world_.Step(HeadlessBoot::kFrameSeconds);
      if (pace_ && !pace_()) return false;  // the caller ended the road; it said why
    }
    print_(stage + ": missed its budget of " + std::to_string(budget) + " frames");
    return false;
  }

  void Print(const std::string& line) const { print_(line); }
  Engine::World& World() const { return world_; }

 private:
  Engine::World& world_;
  std::function<void(const std::string&)> print_;
  std::function<bool()> pace_;
};

bool SceneIdle(ActiveScene scene) {
  const SceneLoaderManager* scenes = SceneLoaderManager::Instance();
  return scenes && scenes->currentActiveScene == scene && !scenes->processing;
}

bool LoadingDone() {
  const Interface::InterfaceManager* manager = Interface::InterfaceManager::Instance();
  return !manager || !manager->loadingInProgress();
}

// The loading screen and every loading overlay are down (the frame-rate check may still hold the
// buttons).
bool LoadingScreenDown() {
  const Interface::InterfaceManager* manager = Interface::InterfaceManager::Instance();
  return !manager || (!manager->LoadingScreenUp() && manager->OpenLoadingOverlays() == 0);
}

// How many points of a 3 x 3 grid over the screen (at a quarter, half and three quarters of each
// side) have no interface element under them that would take the pointer from the camera.
int FreePointerPoints(Engine::World& world) {
  const Engine::Screen& screen = Engine::Screen::Of(world);
  const Engine::EventSystem& events = Engine::EventSystem::Of(world);
  int free = 0;
  for (const float x : {0.25f, 0.5f, 0.75f})
    for (const float y : {0.25f, 0.5f, 0.75f})
      if (events.RaycastAll({static_cast<float>(screen.Width()) * x, static_cast<float>(screen.Height()) * y}).empty())
        ++free;
  return free;
}

// In plain play the mouse turns the camera: once the loading screen has gone, no overlay, effect
// or indicator lies under the pointer over the open world.
bool PointerReachesTheCamera(Road& road) {
  int frames = 0;
  if (!road.Await(
          "Pointer", [&road] { return FreePointerPoints(road.World()) == 9; }, &frames)) {
    road.Print("Pointer: only " + std::to_string(FreePointerPoints(road.World())) +
               " of 9 points over the open world are free of the interface");
    return false;
  }
  road.Print("Pointer: all 9 points over the open world reach the camera after " + std::to_string(frames) + " frames");
  return true;
}

// On a fresh installation the first play runs the frame-rate check, which ends at a quality level.
bool FrameRateCheck(Road& road) {
  const Managers::IFpsCheckUp* check = Managers::IFpsCheckUp::Instance();
  if (!check || (check->FpsCheckUpDone() && LoadingDone())) return true;
  int frames = 0;
  if (!road.Await(
          "Frame-rate check",
          [] {
            const Managers::IFpsCheckUp* current = Managers::IFpsCheckUp::Instance();
            return (!current || current->FpsCheckUpDone()) && LoadingDone();
          },
          &frames, HeadlessBoot::kFrameRateCheckFrameBudget))
    return false;
  const Engine::GraphicsSettings& graphics = Engine::GraphicsSettings::Of(road.World());
  road.Print("Frame-rate check: quality " +
             Engine::GraphicsSettings::QualityNames()[static_cast<size_t>(graphics.QualityLevel())] + " after " +
             std::to_string(frames) + " frames");
  return true;
}

// The persistent screen the road needs that the start has not made: the overlay.
void PrepareScreens(Engine::World& world) {
  if (!Interface::OverlayScreen::Instance()) {
    Engine::GameObject* made = nullptr;
    if (Engine::GameObject* prototype = Engine::Resources::Load(world, "OverlayScreen"))
      made = Engine::Instantiate(*prototype);
    if (!made) Engine::GameObject::Create(world, "OverlayScreen")->AddComponent<Interface::OverlayScreen>();
  }
}

int SlotOf(const std::string& name) {
  using Progress::GameData;
  const std::string slots[] = {GameData::GetProfile1Name(), GameData::GetProfile2Name(), GameData::GetProfile3Name(),
                               GameData::GetProfile4Name()};
  for (int i = 0; i < 4; ++i)
    if (slots[i] == name) return i + 1;
  return 0;
}

bool BootAndIntro(Road& road, const std::string& menuScene) {
  Engine::World& world = road.World();
  Engine::SceneManager& scenes = Engine::SceneManager::Of(world);
  int menuLoads = 0;
  const auto counter = scenes.sceneLoaded.Add([&menuLoads, &menuScene](Engine::Scene& scene, Engine::LoadSceneMode) {
    if (scene.Name() == menuScene) ++menuLoads;
  });
  scenes.LoadSceneAsync("Boot", Engine::LoadSceneMode::Single);
  int frames = 0;
  if (!road.Await(
          "Boot", [&scenes] { return scenes.GetActiveScene().Name() == "Intro"; }, &frames))
    return false;
  road.Print("Boot: the launcher activated \"Intro\" after " + std::to_string(frames) +
             " frames (background loading at high priority: " +
             (scenes.BackgroundLoadingPriority() == Engine::ThreadPriority::High ? "yes" : "no") + ")");
  const bool reached = road.Await(
      "Intro",
      [&scenes, &menuScene] {
        return SceneIdle(ActiveScene::MainMenu) && scenes.GetActiveScene().Name() == menuScene && !scenes.IsBusy();
      },
      &frames);
  // Both start-up requests have had their time.
  world.StepSeconds(SceneLoaderManager::kStartRequestDelay + 0.1f, HeadlessBoot::kFrameSeconds);
  scenes.sceneLoaded.Remove(counter);
  if (!reached) return false;
  road.Print("Intro: the two start-up requests made " + std::to_string(menuLoads) + " " +
             (menuScene == "MainMenu" ? std::string("main-menu") : menuScene) + " load, active after " +
             std::to_string(frames) + " frames");
  return menuLoads == 1;
}

bool MenuAndProfile(Road& road, const std::string& profileName) {
  Interface::MainMenuScreen* menu = Interface::MainMenuScreen::Instance();
  Interface::UserProfileScreen* profiles = Interface::UserProfileScreen::Instance();
  if (!menu || !profiles) {
    road.Print("Menu: the menu scene has no main menu or no profile screen");
    return false;
  }
  road.Print("Menu: version text \"" + (menu->versionText ? menu->versionText->text : std::string()) + "\"" +
             (profiles->IsVisible() ? ", creation panel open (no profile yet)" : ", last profile opened at once"));
  if (!Interface::IMenuPlayerManager::Instance())
    road.Print("Menu: car and avatar previews skipped: the player manager is not part of this build");
  const Progress::DataHolder* holder = Progress::DataHolder::Instance();
  bool created = false;
  if (!(menu->IsVisible() && holder && holder->ProfileName() == profileName)) {
    if (menu->IsVisible()) menu->ButtonOpenUserProfileScreen();
    int slot = SlotOf(profileName);
    if (slot == 0) {
      if (!profiles->IsVisible()) profiles->Show();
      profiles->CreateNewProfile();
      if (profiles->profileNameInputField) profiles->profileNameInputField->SetText(profileName);
      profiles->SubmitNewProfileName();
      slot = SlotOf(profileName);
      if (slot == 0) {
        road.Print("Profile: '" + profileName + "' was not created: all four profile slots are taken");
        return false;
      }
      created = true;
    }
    profiles->LoadProfile(slot);
  }
  if (!road.Await("Profile", [menu] { return menu->IsVisible() && LoadingDone(); })) return false;
  road.Print("Profile: '" + (holder ? holder->ProfileName() : std::string()) + "' " + (created ? "created" : "loaded") +
             ", main menu open with input enabled");
  return true;
}

bool OpenWorld(Road& road, const char* stage) {
  Interface::MainMenuScreen* menu = Interface::MainMenuScreen::Instance();
  if (!menu) return false;
  menu->ButtonOpenWorld();
  int frames = 0;
  if (!road.Await(
          stage, [] { return SceneIdle(ActiveScene::GamePlay) && Managers::OpenWorldManager::Instance(); }, &frames))
    return false;
  const Engine::FogSettings& fog = road.World().Service<Engine::GraphicsSettings>().Fog();
  std::ostringstream line;
  line << stage << ": the open-world scene loaded after " << frames << " frames (fog " << fog.startDistance << " to "
       << fog.endDistance << " m)";
  road.Print(line.str());
  if (!Managers::IGameSession::Instance())
    road.Print(std::string(stage) + ": single-player session skipped: the network session is not part of this build");
  return true;
}

bool ChunksAndPlay(Road& road) {
  const WorldStreamer* streamer = WorldStreamer::Instance();
  if (!streamer) return false;
  // Everything the last reset asked to unload is gone before loading resumes.
  if (!road.Await("Chunks", [streamer] { return !streamer->resetPending; })) return false;
  // Without a network session nothing spawns the player character the chunks stream around.
  const Managers::IWorldStreamingPlayer* player = Managers::IWorldStreamingPlayer::Instance();
  if (!player || (!Managers::IGameSession::Instance() && !player->PlayerCharacterPosition())) {
    road.Print("Chunks: " + std::to_string(streamer->runtimeChunks.size()) +
               " clusters wait for a player character: no network session spawns one in this build; skipped");
    road.Print("Play: skipped: there is no player character to release");
    return true;
  }
  int frames = 0;
  if (!road.Await(
          "Chunks", [streamer] { return streamer->worldLoaded; }, &frames))
    return false;
  road.Print("Chunks: all " + std::to_string(streamer->runtimeChunks.size()) + " clusters loaded after " +
             std::to_string(frames) + " frames");
  if (!road.Await(
          "Play", [] { return LoadingScreenDown(); }, &frames))
    return false;
  road.Print("Play: the loading screen is down after " + std::to_string(frames) + " frames");
  return FrameRateCheck(road) && PointerReachesTheCamera(road);
}

bool BackToMenu(Road& road) {
  road.Print("Pause: the main-menu screen's opener returns to the menu, as the pause menu's button does");
  const auto* entry = Interface::ScreenInstances::Of(road.World()).Find(Interface::ScreenType::MainMenu);
  if (!entry || !entry->open) {
    road.Print("Pause: nothing returns to the main menu");
    return false;
  }
  entry->open();
  const WorldStreamer* streamer = WorldStreamer::Instance();
  int frames = 0;
  if (!road.Await(
          "Menu again",
          [streamer] {
            const Interface::MainMenuScreen* menu = Interface::MainMenuScreen::Instance();
            return SceneIdle(ActiveScene::MainMenu) && menu && menu->IsVisible() && LoadingDone() && streamer &&
                   !streamer->resetPending;
          },
          &frames))
    return false;
  road.Print("Menu again: back in the main menu after " + std::to_string(frames) + " frames, every chunk unloaded");
  return true;
}

// The second visit plays on as the first did: the session spawns the player's character again.
bool CharacterBack(Road& road) {
  if (!Managers::IGameSession::Instance()) return true;
  int frames = 0;
  if (!road.Await(
          "World again",
          [] {
            const Managers::IWorldStreamingPlayer* player = Managers::IWorldStreamingPlayer::Instance();
            return player && player->PlayerCharacterPosition();
          },
          &frames))
    return false;
  road.Print("World again: the player's character is back after " + std::to_string(frames) + " frames");
  return true;
}

}  // namespace

bool HeadlessBoot::Run(Engine::World& world, const std::string& profileName,
                       const std::function<void(const std::string&)>& print, const std::function<bool()>& play,
                       const std::function<bool()>& pace) {
  Engine::World::Scope scope(world);
  Road road(world, print, pace);
  PrepareScreens(world);
  return BootAndIntro(road, "MainMenu") && MenuAndProfile(road, profileName) && OpenWorld(road, "Open world") &&
         ChunksAndPlay(road) && (!play || play()) && BackToMenu(road) && OpenWorld(road, "World again") &&
         CharacterBack(road);
}

bool HeadlessBoot::RunLobby(Engine::World& world, const std::string& characterName, const std::string& joinAddress,
                            const std::function<void(const std::string&)>& print, const std::function<bool()>& play,
                            const std::function<bool()>& pace) {
  Engine::World::Scope scope(world);
  Road road(world, print, pace);
  PrepareScreens(world);
  HeadlessLobby::UseAsMenu(world);
  const HeadlessLobby::Await await = [&road](const std::string& stage, const std::function<bool()>& done, int* frames) {
    return road.Await(stage, done, frames);
  };
  return BootAndIntro(road, HeadlessLobby::kScene) &&
         HeadlessLobby::Start(world, characterName, joinAddress, print, await) && ChunksAndPlay(road) &&
         (!play || play());
}

}  // namespace GameAssets::Scripts::Data
