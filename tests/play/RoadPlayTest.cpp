#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "app/HeadlessLobby.h"
#include "app/SinglePlayerGameSession.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/NetworkSetting.h"
#include "definitions/driving/VehicleEventData.h"
#include "definitions/items/BaseItem.h"
#include "definitions/save/BuildingSaveData.h"
#include "engine/assets/ContentStore.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/net/NetworkDiscovery.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StorageService.h"
#include "engine/ui/UiDriver.h"
#include "engine/window/GameWindow.h"
#include "engine/window/PngFile.h"
#include "engine/window/WindowError.h"
#include "engine/window/WindowRenderer.h"
#include "engine/window/WindowedLoop.h"
#include "entities/building/CampFireEntity.h"
#include "entities/npc/GameNpcEntity.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "mmo/client/MMOClientInstance.h"
#include "mmo/client/MmoNetworkSetting.h"
#include "net/lan/NetworkManager.h"
#include "net/social/SocialGroupData.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapManager.h"
#include "screens/character/UINpcDialogMenu.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/items/UICharacterItem.h"
#include "screens/mmo/ScreenMmoSceneHome.h"
#include "screens/mmo/UIMmoLogin.h"
#include "screens/mmo/UIMmoServerList.h"
#include "screens/skills/UICraftItems.h"
#include "screens/social/ChatLog.h"
#include "screens/social/UIChatHandler.h"
#include "screens/social/UIGuildDialogs.h"
#include "support/FreeUdpPort.h"
#include "systems/autopilot/AiCarController.h"
#include "systems/camera/CameraController.h"
#include "systems/events/CheckPoints.h"
#include "systems/events/RaceEvent.h"
#include "systems/player/PlayerManager.h"
#include "systems/racing/RaceLineRenderer.h"
#include "systems/racing/WorldRoad.h"
#include "systems/vehicles/VehicleHandler.h"

namespace {

using GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi;
using GameAssets::Scripts::Data::HeadlessGameStart;

constexpr int32_t kWidth = 1280;
constexpr int32_t kCashX0 = 520, kCashY0 = 10, kCashX1 = 720, kCashY1 = 50;  // the stats bar's cash
constexpr int32_t kHeight = 720;

struct Rgb {
  int r, g, b;
};

// The game as the windowed client starts it, in a window of its own, stepped by the game's fixed
// step each frame. After the start the test only sends input events through the window's event
// queue and reads the drawn frames.
class RoadPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Mesa's software driver is held loaded so the leak checker can name what it keeps.
    for (const char* lib : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
      dlopen(lib, RTLD_NOW | RTLD_NODELETE);
    Engine::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vSync = false;
    options.resizable = false;
    try {
      window_ = std::make_unique<Engine::GameWindow>(options);
    } catch (const Engine::WindowError& e) {
      GTEST_SKIP() << "no display to play the road on: " << e.what();
    }
    const char* dir = std::getenv("TEST_TMPDIR");
    data_ = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
            ("road-play-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    std::filesystem::create_directories(ROADHAVEN_PLAY_SHOTS);
    StartGame();
  }

  // The game as the client starts it, over the test's data folder (profiles and saves).
  // With `menuScene`, that scene takes the main menu's place (as `roadhaven --mmo`).
  void StartGame(bool lobby = false, const char* menuScene = nullptr) {
    world_ = std::make_unique<Engine::World>();
    scope_ = std::make_unique<Engine::World::Scope>(*world_);
    Engine::World& world = *world_;
    const Engine::ContentReport report = HeadlessGameStart::LoadContent(world, ROADHAVEN_CONTENT);
    ASSERT_TRUE(report.Ok()) << report.ToString();
    world.Service<Engine::StorageService>().SetRoot(data_);
    HeadlessGameStart::CreateManagers(world);
    HeadlessGameStart::CreatePlayerManager(world);
    HeadlessGameStart::CreateControls(world);
    session_ = HeadlessGameStart::CreateSession(world);
    HeadlessGameStart::CreateScreens(world);
    world.Step(Engine::Time::FixedDeltaTime());
    HeadlessGameStart::LoadProfile(world, "Player");
    if (lobby) GameAssets::Scripts::Data::HeadlessLobby::UseAsMenu(world);  // as `roadhaven --lobby`
    if (menuScene) GameAssets::Scripts::Data::HeadlessLobby::UseAsMenu(world, menuScene);
    Engine::SceneManager::Of(world).LoadSceneAsync("Boot", Engine::LoadSceneMode::Single);
    loop_ = std::make_unique<Engine::WindowedLoop>(world, *window_, ROADHAVEN_CONTENT);
    loop_->SetFixedFrameSeconds(Engine::Time::FixedDeltaTime());
    loop_->SetBeforeSwap([this] {
      const Engine::Vector2Int size = window_->DrawableSize();
      pixels_ = Engine::WindowRenderer::ReadPixels(size.x, size.y);
      drawnWidth_ = size.x;
      drawnHeight_ = size.y;
    });
  }
  // The game's end, as when the player quits: the loop, the session and the world go, the window
  // and the data folder stay.
  void StopGame() {
    loop_.reset();
    session_.reset();
    scope_.reset();
    world_.reset();
  }

  void TearDown() override {
    StopGame();
    window_.reset();
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }

  // The drawn pixels of a box measured from the top left (a reading on a screen, to compare).
  std::vector<uint8_t> Box(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
    std::vector<uint8_t> out;
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x) {
        const Rgb c = At(x, y);
        out.insert(out.end(), {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b)});
      }
    return out;
  }
  std::vector<uint8_t> CashReading() const { return Box(kCashX0, kCashY0, kCashX1, kCashY1); }
  static bool HasText(const std::vector<uint8_t>& box) {
    return std::any_of(box.begin(), box.end(), [](uint8_t v) { return v > 200; });
  }

  // The colour drawn at a point measured from the top left, as a player sees the window.
  Rgb At(int32_t x, int32_t yFromTop) const {
    const int32_t y = drawnHeight_ - 1 - yFromTop;
    if (x < 0 || y < 0 || x >= drawnWidth_ || y >= drawnHeight_) return {-1, -1, -1};
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(drawnWidth_) + static_cast<size_t>(x)) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
  }
  static bool Near(const Rgb& c, const Rgb& want, int tolerance = 14) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
  }
  bool Shows(int32_t x, int32_t yFromTop, const Rgb& want, int tolerance = 14) const {
    return Near(At(x, yFromTop), want, tolerance);
  }
  // How many pixels of a rectangle (corners inclusive, y from the top) are not `colour`.
  int PixelsOtherThan(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const Rgb& colour) const {
    int count = 0;
    for (int32_t y = y0; y <= y1; ++y)
      for (int32_t x = x0; x <= x1; ++x)
        if (!Shows(x, y, colour)) ++count;
    return count;
  }

  // Frames until `seen` holds for the drawn frame, at most `budget`; false when it never did.
  bool PlayUntil(int budget, const std::function<bool()>& seen) {
    for (int frame = 0; frame < budget; ++frame) {
      if (!loop_->Frame()) return false;
      if (seen()) return true;
    }
    return false;
  }
  // As PlayUntil, then the frame saved under the stage's name (the look of a missed stage too).
  bool Reach(const std::string& stage, int budget, const std::function<bool()>& seen) {
    const bool reached = PlayUntil(budget, seen);
    Shot(reached ? stage : stage + "-missed");
    return reached;
  }
  // As Reach for a button: the pointer passes over it now and then, as a player's would, so the
  // button shows its live state rather than the one it had when last touched.
  bool ReachButton(const std::string& stage, int budget, int32_t x, int32_t yFromTop, const Rgb& colour) {
    int frame = 0;
    return Reach(stage, budget, [&] {
      if (frame++ % 10 == 0) {
        Move(0, kHeight - 1);
        Move(x, yFromTop);
      }
      return Shows(x, yFromTop, colour);
    });
  }
  void Move(int32_t x, int32_t yFromTop) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window_->Id();
    e.motion.x = x;
    e.motion.y = yFromTop;
    SDL_PushEvent(&e);
  }
  void PlayFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) loop_->Frame();
  }
  void Key(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = window_->Id();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
  // A key held for a number of frames, then let go.
  void Hold(SDL_Keycode key, int frames) {
    Key(key, true);
    PlayFrames(frames);
    Key(key, false);
    PlayFrames(1);
  }

  // A controller's stick held at a value from -1 to 1 (the event a connected pad sends).
  void Stick(SDL_GameControllerAxis axis, float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value * 32767.0f);
    SDL_PushEvent(&e);
  }
  // Holds the right stick to one side, the pointer over the world and not over a window, until the
  // gameplay camera has turned past 10 degrees or `budget` frames have passed; lets it go again.
  bool RightStickTurnsTheCamera(const std::string& stage, int budget) {
    const auto* camera = GameAssets::Scripts::Cameras::CameraController::Instance(*world_);
    if (!camera) {
      ADD_FAILURE() << "no gameplay camera at " << stage;
      return false;
    }
    const auto yaw = [&] { return camera->GetTransform().Rotation().eulerAngles().y; };
    Move(kWidth / 2, kHeight / 3);
    PlayFrames(2);
    const float yawBefore = yaw();
    Stick(SDL_CONTROLLER_AXIS_RIGHTX, 0.8f);
    const bool turned =
        Reach(stage, budget, [&] { return std::fabs(Engine::Mathf::DeltaAngle(yawBefore, yaw())) > 10.0f; });
    Stick(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    PlayFrames(2);
    return turned;
  }
  // A key pressed and let go within one frame, as a quick tap at a player's frame rate.
  void Tap(SDL_Keycode key) {
    Key(key, true);
    Key(key, false);
    PlayFrames(1);
  }

  // Input as the platform delivers it, into the window's event queue.
  void Click(int32_t x, int32_t yFromTop) {
    Move(x, yFromTop);
    PlayFrames(2);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event b{};
      b.type = type;
      b.button.windowID = window_->Id();
      b.button.button = SDL_BUTTON_LEFT;
      b.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      b.button.clicks = 1;
      b.button.x = x;
      b.button.y = yFromTop;
      SDL_PushEvent(&b);
      PlayFrames(2);
    }
  }
  // The left button held from one point to another, moved in even steps a frame each.
  void MouseButton(bool down, int32_t x, int32_t yFromTop) {
    SDL_Event b{};
    b.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    b.button.windowID = window_->Id();
    b.button.button = SDL_BUTTON_LEFT;
    b.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    b.button.clicks = 1;
    b.button.x = x;
    b.button.y = yFromTop;
    SDL_PushEvent(&b);
  }
  void Drag(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int steps) {
    Move(x0, y0);
    PlayFrames(2);
    MouseButton(true, x0, y0);
    PlayFrames(2);
    for (int i = 1; i <= steps; ++i) {
      Move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
      PlayFrames(1);
    }
    MouseButton(false, x1, y1);
    PlayFrames(2);
  }
  // A click where the interface draws the object of that path (as a player aims at it).
  void ClickOn(const std::string& path) {
    const Engine::Vector2 at = Engine::UiDriver(*world_).CenterOf(path);
    Click(static_cast<int32_t>(at.x), drawnHeight_ - static_cast<int32_t>(at.y));
  }
  void Type(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = window_->Id();
    SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
    SDL_PushEvent(&e);
    PlayFrames(2);
  }

  // How the player's car ended a race: its place, its race time and where the race's location is.
  struct RaceRun {
    int32_t place = 0;
    float seconds = 0;
    Engine::Vector3 location;
  };
  // With `gateShot`, the frame as the first checkpoint's gate comes up ahead is saved under that name.
  void DriveRaceByTheLine(RaceRun& run, const std::string& gateShot = {});
  // The steering key held now (A, D or none): pressed or let go as `key` asks.
  void Steer(SDL_Keycode key) {
    if (key == steering_) return;
    if (steering_ != SDLK_UNKNOWN) Key(steering_, false);
    if (key != SDLK_UNKNOWN) Key(key, true);
    steering_ = key;
  }
  // W held or let go.
  void Throttle(bool on) {
    if (on == throttle_) return;
    Key(SDLK_w, on);
    throttle_ = on;
  }
  // A or D when `target` lies off to that side of the player's car's nose, seen from above.
  SDL_Keycode KeyToward(const Engine::Vector3& target) const;
  // On full throttle toward a point until `seen` holds, at most `budget` frames; the keys let go.
  bool DriveToward(const Engine::Vector3& target, int budget, const std::function<bool()>& seen);

  // The last drawn frame to a PNG named after the stage, beside the test's build folder.
  void Shot(const std::string& stage) {
    const std::filesystem::path file = std::filesystem::path(ROADHAVEN_PLAY_SHOTS) / (stage + ".png");
    EXPECT_TRUE(Engine::PngFile::Write(file, drawnWidth_, drawnHeight_, pixels_)) << file;
  }

  std::unique_ptr<Engine::GameWindow> window_;
  std::filesystem::path data_;
  std::unique_ptr<Engine::World> world_;
  std::unique_ptr<Engine::World::Scope> scope_;
  std::unique_ptr<GameAssets::Scripts::Data::SinglePlayerGameSession> session_;
  std::unique_ptr<Engine::WindowedLoop> loop_;
  std::vector<uint8_t> pixels_;
  int32_t drawnWidth_ = 0;
  int32_t drawnHeight_ = 0;
  SDL_Keycode steering_ = SDLK_UNKNOWN;
  bool throttle_ = false;
};

// Where the menus put their parts in a 1280 x 720 window, and their colours.
constexpr Rgb kMenuButton{47, 143, 78};
constexpr Rgb kShowroomSky{46, 58, 76};
constexpr Rgb kProfileSlot{53, 92, 140};
constexpr Rgb kNameField{242, 242, 242};
constexpr Rgb kWorldSky{143, 184, 224};
constexpr int32_t kOpenWorldX = 90, kOpenWorldY = 185;  // the left part of the first menu button
constexpr int32_t kProfilesX = 90, kProfilesY = 345;
constexpr int32_t kOptionsX = 90, kOptionsY = 600;               // the main menu's options button
constexpr int32_t kOptionsCloseX = 1060, kOptionsCloseY = 70;    // the options window's close button
constexpr int32_t kProgressX = 90, kProgressY = 680;             // the main menu's progress button
constexpr int32_t kMenuCentreX = 230;                            // the middle of the menu's buttons
constexpr int32_t kProgressCloseX = 1136, kProgressCloseY = 84;  // the progress window's close button
constexpr int32_t kSlotX = 450, kSlotY = 165, kSecondSlotY = 241;
constexpr int32_t kNewProfileX = 450, kNewProfileY = 470;
constexpr int32_t kNameX = 460, kNameY = 574;  // the profile form, under the slot list
constexpr int32_t kCreateX = 530, kCreateY = 644;
// The inventory window's top strip, clear of its parts.
constexpr int32_t kInventoryX = 890, kInventoryY = 68;
// The inventory's bulk-sell button, the bulk window's top strip and its close button, and the
// equipment window's top strip clear of its parts.
constexpr int32_t kBulkSellX = 630, kBulkSellY = 68;
constexpr int32_t kBulkWindowX = 250, kBulkWindowY = 165;
constexpr int32_t kBulkCloseX = 240, kBulkCloseY = 530;
constexpr int32_t kEquipmentX = 60, kEquipmentY = 665;  // left of the hotkey bar and of repair-all
// The chat's field (its right end, clear of the typed text), the activate menu's trade button, the
// request's accept button and the trade window's lock button, each clear of its label.
constexpr int32_t kChatEntryX = 275, kChatEntryY = 451;
constexpr int32_t kMenuTradeX = 490, kMenuTradeY = 190;
constexpr int32_t kAcceptX = 450, kAcceptY = 300;
constexpr int32_t kTradeLockX = 24, kTradeLockY = 600;
constexpr Rgb kChatEntry{36, 48, 60}, kButton{58, 74, 92}, kAccept{46, 90, 58};
constexpr int kSettleFrames = 120;  // the figure lands on the ground before it walks
constexpr int kBoardFrames = 150;   // the door opens, the figure sits down, the door shuts
constexpr int32_t kBodyY = 385;
constexpr int kDriveFrames = 1500;              // about 190 m from standing
constexpr int kRoadShotFrames = 400;            // the road to the race ahead, some way along it
constexpr int kBackFrames = 3000;               // from a race's finish back to its location, at most
constexpr int kLeaveTriggerFrames = 120;        // about 5 m from standing
constexpr int kScreenFrames = 120;              // a screen opens or closes
constexpr int kRaceFrames = 3000;               // the countdown and the race, at most
constexpr size_t kLineLookAhead = 3;            // race line points ahead of the nearest (15 m)
constexpr float kSteerDeadBand = 0.05f;         // radians either side of the nose
constexpr float kTurnAboutAngle = 2.0f;         // radians off the nose: the target lies behind
constexpr float kGateNear = 15, kGateFar = 30;  // metres ahead of the car's nose the gate is pictured at
// Where the banner of a gate that far ahead shows in the view behind the car: above the car,
// clear of the HUD's standings on the left and its time on the right.
constexpr int32_t kGateLeft = 330, kGateTop = 110, kGateBottom = 330;
// The seeds of the world's random source when a race starts: they pick each AI car's engine,
// turbo and paint, its driver and which way it holds its wheels on the grid. The first is the
// race every run plays; ROADHAVEN_PLAY_RACES=5 plays all five (FiveSeededRaces).
constexpr uint32_t kRaceSeeds[] = {1, 2, 3, 4, 5};
constexpr int kResultFrames = 600;
constexpr int kReadFrames = 50;  // 6 s after the finish, and some
constexpr Rgb kResultPanel{31, 58, 44};
constexpr int32_t kReturnX = 505;
constexpr int32_t kHelpCloseX = 1066, kHelpCloseY = 168;  // the help screen's close button
constexpr int32_t kPanelX = 60, kPanelY = 660;            // the result panel's lower left, clear of its parts
constexpr Rgb kPauseMainMenu{200, 144, 42};
constexpr Rgb kStarGold{255, 210, 60};
constexpr int32_t kThirdStarX = 700, kStarY = 420;               // the middle of the start view's third star
constexpr int32_t kPauseMainMenuX = 450, kPauseMainMenuY = 510;  // the left end of the pause menu's main-menu button
constexpr int32_t kGridBodyY = 420;                              // the side of the car's body in the view beside it
constexpr int32_t kStartX = 710, kLeaveX = 310,
                  kStartY = 590;  // the left ends of the two buttons     // just under the view's middle: the car's
                                  // body seen from the car view

// The race from the grid, driven by keys as a player would: full throttle, and A or D whenever
// the next point of the race line drawn on the road lies off to one side of the car's nose (once
// pushed about, with that point behind, the car keeps turning the way it turns until it faces
// it). The countdown holds the car until the start; the throttle is let go at the finish.
SDL_Keycode RoadPlayTest::KeyToward(const Engine::Vector3& target) const {
  const auto* car = GameAssets::Scripts::Managers::PlayerManager::Instance()->CurrentVehicleHandler();
  if (!car) return SDLK_UNKNOWN;
  const Engine::Transform& t = car->GetTransform();
  const Engine::Vector3 forward = t.Forward(), to = target - t.Position();
  // Positive when the target lies to the right of the nose, seen from above.
  const float side = forward.z * to.x - forward.x * to.z;
  const float ahead = forward.x * to.x + forward.z * to.z;
  const float angle = std::atan2(side, ahead);
  // A target behind the car (after a spin) lies on either side from one frame to the next: the
  // car keeps turning the way it turns, rather than rocking between the keys and driving on away.
  if (std::fabs(angle) > kTurnAboutAngle && steering_ != SDLK_UNKNOWN) return steering_;
  return angle > kSteerDeadBand ? SDLK_d : angle < -kSteerDeadBand ? SDLK_a : SDLK_UNKNOWN;
}

bool RoadPlayTest::DriveToward(const Engine::Vector3& target, int budget, const std::function<bool()>& seen) {
  Key(SDLK_w, true);
  bool reached = false;
  for (int frame = 0; frame < budget && !reached; ++frame) {
    Steer(KeyToward(target));
    reached = loop_->Frame() && seen();
  }
  Steer(SDLK_UNKNOWN);
  Key(SDLK_w, false);
  return reached;
}

void RoadPlayTest::DriveRaceByTheLine(RaceRun& run, const std::string& gateShot) {
  const auto* players = GameAssets::Scripts::Managers::PlayerManager::Instance();
  ASSERT_NE(players, nullptr);
  const auto* raceLine = world_->FindObjectOfType<GameAssets::Scripts::Racing::RaceLineRenderer>();
  ASSERT_TRUE(raceLine && raceLine->RoadLine()) << "no race line drawn on the road";
  const std::vector<Engine::Vector3> line = raceLine->RoadLine()->positions;
  ASSERT_GE(line.size(), 2u);
  auto* event = dynamic_cast<GameAssets::Scripts::Racing::RaceEvent*>(
      GameAssets::Scripts::Managers::LocationsManager::Instance()->currentRacingEvent.Get());
  ASSERT_NE(event, nullptr);
  ASSERT_NE(event->eventData, nullptr);
  run.location = event->eventData->eventTriggerLocation;
  const auto* playerAi = event->playerData.vehicleAi.Get();
  ASSERT_NE(playerAi, nullptr);
  // The first checkpoint's gate, once it stands on the road a little ahead of the car's nose: the
  // frame is pictured, and its yellow banner must show above the car in the view behind it.
  const std::vector<GameAssets::Scripts::Racing::CheckPoints*> gates =
      event->GetGameObject().GetComponentsInChildren<GameAssets::Scripts::Racing::CheckPoints>();
  EXPECT_FALSE(gates.empty()) << "the race has no checkpoints";
  bool gateSeen = gateShot.empty() || gates.empty();
  const auto gateAhead = [&] {
    const auto* car = players->CurrentVehicleHandler();
    if (!car) return false;
    const Engine::Transform& t = car->GetTransform();
    const Engine::Vector3 to = gates.front()->GetTransform().Position() - t.Position();
    const float ahead = Engine::Vector3::Dot(to, t.Forward()), side = Engine::Vector3::Dot(to, t.Right());
    return ahead > kGateNear && ahead < kGateFar && std::abs(side) < ahead * 0.2f;
  };
  // With ROADHAVEN_PLAY_TRACE set, the drive is printed twice a second and at every contact with
  // an AI car and every change of the wrong-way flag: speed, place, the nearest line point and how
  // far off the line the car runs.
  const bool trace = std::getenv("ROADHAVEN_PLAY_TRACE") != nullptr;
  std::vector<const GameAssets::Scripts::AutoPilot::AiCarController*> rivals;
  for (const auto* ai : world_->FindObjectsOfType<GameAssets::Scripts::AutoPilot::AiCarController>())
    if (ai != playerAi) rivals.push_back(ai);
  bool wasWrongWay = false, wasTouching = false;
  Throttle(true);
  size_t along = 0;
  for (int frame = 0; frame < kRaceFrames && !playerAi->endRace; ++frame) {
    if (const auto* car = trace ? players->CurrentVehicleHandler() : nullptr) {
      const Engine::Vector3 at = car->GetTransform().Position();
      float nearest = 1e9f;
      for (const auto* ai : rivals) nearest = std::min(nearest, (ai->GetTransform().Position() - at).magnitude());
      const bool touching = nearest < 2.6f;
      if (frame % 60 == 0 || touching != wasTouching || playerAi->wrongWay != wasWrongWay)
        std::printf("  t %.2f speed %.1f place %d line %zu/%zu off %.1f nearest-ai %.1f%s%s\n",
                    static_cast<double>(frame) * static_cast<double>(Engine::Time::FixedDeltaTime()),
                    static_cast<double>(car->GetVehicleVelocity().magnitude()), playerAi->racePosition, along,
                    line.size(),
                    static_cast<double>(std::min((line[along] - at).magnitude(),
                                                 (line[std::min(along + 1, line.size() - 1)] - at).magnitude())),
                    static_cast<double>(nearest), touching ? " CONTACT" : "", playerAi->wrongWay ? " WRONG-WAY" : "");
      std::fflush(stdout);
      wasTouching = touching;
      wasWrongWay = playerAi->wrongWay;
    }
    if (!gateSeen && gateAhead()) {
      gateSeen = true;
      Shot(gateShot);
      int yellow = 0;
      for (int32_t y = kGateTop; y < kGateBottom; y += 2)
        for (int32_t x = kGateLeft; x < kWidth - kGateLeft; x += 2) {
          const Rgb c = At(x, y);
          if (c.r > 130 && c.g > 110 && c.b < 50 && c.r - c.g < 45 && c.g - c.b > 90) ++yellow;  // lit yellow
        }
      EXPECT_GT(yellow, 20) << "no yellow banner of the checkpoint's gate ahead of the car";
    }
    if (const auto* car = players->CurrentVehicleHandler()) {
      const Engine::Vector3 at = car->GetTransform().Position();
      // The nearest point from where the car was, searched forward along the line.
      for (size_t k = along; k < line.size() && k < along + 10; ++k)
        if ((line[k] - at).sqrMagnitude() < (line[along] - at).sqrMagnitude()) along = k;
      Steer(KeyToward(line[std::min(along + kLineLookAhead, line.size() - 1)]));
    }
    loop_->Frame();
  }
  Steer(SDLK_UNKNOWN);
  Throttle(false);
  EXPECT_TRUE(gateSeen) << "the first checkpoint's gate, at " << gates.front()->GetTransform().Position().x << ", "
                        << gates.front()->GetTransform().Position().z << ", never came up ahead of the car";
  ASSERT_TRUE(playerAi->endRace) << "the car did not finish within " << kRaceFrames << " frames";
  run.place = playerAi->racePosition;
  run.seconds = playerAi->totalTime;
}

TEST_F(RoadPlayTest, PlaysFromTheIntroThroughARaceToARestartThatFindsTheProfileAndItsCash) {
  // The intro: the launcher has started, the menu is not up yet.
  ASSERT_TRUE(PlayUntil(3, [] { return true; }));
  Shot("1-intro");
  EXPECT_FALSE(Shows(kOpenWorldX, kOpenWorldY, kMenuButton));

  // The main menu over the showroom.
  ASSERT_TRUE(ReachButton("2-main-menu", 900, kOpenWorldX, kOpenWorldY, kMenuButton))
      << "no menu button after 900 frames";
  EXPECT_TRUE(Shows(kWidth - 10, 80, kShowroomSky));  // below the stats bar

  // A new profile: the profile list, its creation panel, a typed name.
  Click(kProfilesX, kProfilesY);
  ASSERT_TRUE(ReachButton("3-profiles", 120, kSlotX, kSlotY, kProfileSlot)) << "no profile list";
  Click(kNewProfileX, kNewProfileY);
  ASSERT_TRUE(Reach("4-new-profile", 120, [&] { return Shows(kNameX, kNameY, kNameField); })) << "no name field";
  Click(kNameX, kNameY);
  // The field shows no more than its caret before anything is typed; the typed name is drawn into it.
  EXPECT_LT(PixelsOtherThan(440, 556, 840, 596, kNameField), 80);
  Type("Racer");
  EXPECT_TRUE(Reach("4a-name-typed", 30, [&] { return PixelsOtherThan(440, 556, 840, 596, kNameField) > 100; }))
      << "the typed name is not drawn in the field";
  Click(kCreateX, kCreateY);
  // The new profile takes the next free slot of the list; choosing it opens the menu with it.
  ASSERT_TRUE(ReachButton("5-profile-made", 300, kSlotX, kSecondSlotY, kProfileSlot)) << "no second profile";
  Click(kSlotX, kSecondSlotY);
  ASSERT_TRUE(ReachButton("6-menu-with-profile", 600, kOpenWorldX, kOpenWorldY, kMenuButton))
      << "the menu did not open with the new profile";
  // The stats bar above the menu: the new profile's cash, as it stands before the race.
  const std::vector<uint8_t> cashBefore = CashReading();
  EXPECT_TRUE(HasText(cashBefore)) << "no cash on the menu's stats bar";

  // The open world: its sky above, the ground below.
  Click(kOpenWorldX, kOpenWorldY);
  ASSERT_TRUE(Reach("7-open-world-sky", 1800, [&] { return Shows(kWidth / 2, 4, kWorldSky); })) << "no open-world sky";
  // A fresh data folder: the first play runs the frame-rate check, whose lock panel darkens the
  // view until it has settled on a quality level (14.5 s when every level holds).
  ASSERT_TRUE(Reach("7a-frame-rate-check", 180, [&] { return !Shows(kWidth / 2, 4, kWorldSky); }))
      << "the frame-rate check did not start";
  ASSERT_TRUE(Reach("7b-frame-rate-check-done", 1200, [&] { return Shows(kWidth / 2, 4, kWorldSky); }))
      << "the frame-rate check did not end";
  // The camera behind the player's figure standing on the ground: its head in the middle of the view.
  const auto figureInView = [&] {
    for (int32_t y = kHeight / 3; y < kHeight; y += 4)
      for (int32_t x = kWidth / 2 - 160; x <= kWidth / 2 + 160; x += 4) {
        const Rgb c = At(x, y);
        if (c.r > c.g + 30 && c.g > c.b + 20) return true;
      }
    return false;
  };
  EXPECT_TRUE(Reach("8-open-world", 600, figureInView)) << "the player's figure is not in view";
  // The ground under the sky: the grass surface of the cluster the figure stands in, or the road
  // from the start property across it, at both lower corners of the view.
  const auto grass = [&](int32_t x, int32_t y) {
    const Rgb c = At(x, y);
    return c.g > c.r + 25 && c.g > c.b + 40;
  };
  const auto ground = [&](int32_t x, int32_t y) {
    const Rgb c = At(x, y);
    const bool asphalt = std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 20 && c.b < 200;
    return grass(x, y) || asphalt;
  };
  EXPECT_TRUE(Reach("9-open-world-ground", 120, [&] {
    return ground(40, kHeight - 40) && ground(kWidth - 40, kHeight - 40);
  })) << "no ground below the horizon";

  // The player's car stands in front of the camera, not behind it: its middle projects inside the
  // view. Then the mouse dragged with its left button held across the view turns the camera about
  // the figure (the rig's yaw moves, the drawn view changes); dragged back, it looks as before.
  {
    auto* camera = GameAssets::Scripts::Cameras::CameraController::Instance(*world_);
    ASSERT_NE(camera, nullptr);
    const auto* players = GameAssets::Scripts::Managers::PlayerManager::Instance();
    const auto* car = players ? players->CurrentVehicleHandler() : nullptr;
    ASSERT_TRUE(car && camera->gameCamera.Get());
    const Engine::Vector3 onView = camera->gameCamera.Get()->WorldToViewportPoint(car->GetTransform().Position());
    EXPECT_GT(onView.z, 0) << "the car stands behind the camera";
    EXPECT_TRUE(onView.x > 0 && onView.x < 1 && onView.y > 0 && onView.y < 1)
        << "the car is out of view: " << onView.x << ", " << onView.y;
    const auto yaw = [&] { return camera->GetTransform().Rotation().eulerAngles().y; };
    const float yawBefore = yaw();
    const std::vector<uint8_t> viewBefore = Box(0, kHeight / 4, kWidth, kHeight / 2);
    Drag(kWidth / 2, kHeight / 3, kWidth / 2 + 300, kHeight / 3, 20);
    PlayFrames(30);
    Shot("9-camera-turned");
    EXPECT_GT(std::fabs(Engine::Mathf::DeltaAngle(yawBefore, yaw())), 10.0f) << "a mouse drag did not turn the camera";
    EXPECT_NE(Box(0, kHeight / 4, kWidth, kHeight / 2), viewBefore) << "a mouse drag changed no pixel";
    Drag(kWidth / 2 + 300, kHeight / 3, kWidth / 2, kHeight / 3, 20);
    PlayFrames(30);
    EXPECT_LT(std::fabs(Engine::Mathf::DeltaAngle(yawBefore, yaw())), 1.0f) << "the drag back did not turn it back";
  }

  // The inventory key opens the player's inventory over the world, and closes it again.
  const auto inventoryShown = [&] {
    const Rgb c = At(kInventoryX, kInventoryY);
    return c.r < 60 && c.g < 60 && c.b < 70;
  };
  Hold(SDLK_i, 2);
  EXPECT_TRUE(Reach("9a-inventory", kScreenFrames, inventoryShown)) << "the inventory did not open";
  // Beside the open inventory, its bulk-sell button opens the bulk sale window; its close button
  // shuts it again.
  const auto dark = [&](int32_t x, int32_t y) {
    const Rgb c = At(x, y);
    return c.r < 60 && c.g < 60 && c.b < 70;
  };
  Click(kBulkSellX, kBulkSellY);
  EXPECT_TRUE(Reach("9a-bulk-sell", kScreenFrames, [&] { return dark(kBulkWindowX, kBulkWindowY); }))
      << "the bulk sale window did not open";
  Click(kBulkCloseX, kBulkCloseY);
  EXPECT_TRUE(PlayUntil(kScreenFrames, [&] { return !dark(kBulkWindowX, kBulkWindowY); }))
      << "the bulk sale window did not close";
  Hold(SDLK_i, 2);
  EXPECT_TRUE(Reach("9b-inventory-closed", kScreenFrames, [&] { return !inventoryShown(); }))
      << "the inventory did not close";
  // The equipment key opens the equipment window with its armour and weapon-set slots, and
  // closes it again.
  Hold(SDLK_u, 2);
  EXPECT_TRUE(Reach("9c-equipment", kScreenFrames, [&] { return dark(kEquipmentX, kEquipmentY); }))
      << "the equipment window did not open";
  Hold(SDLK_u, 2);
  EXPECT_TRUE(PlayUntil(kScreenFrames, [&] { return !dark(kEquipmentX, kEquipmentY); }))
      << "the equipment window did not close";

  // The skill and hotkey windows: the hotkey bar stands at the bottom while the character is on
  // foot; K opens the skill window and closes it again; a slot's assign button opens the
  // assigner, its close button shuts it; the recipe list shows the shipped workbench's recipes as
  // the workbench opens them.
  const auto shown = [&](const std::string& path) { return Engine::UiDriver(*world_).IsActive(path); };
  const std::string bar = "GamePlayUi/Hud/AvatarControls/Hotkeys";
  EXPECT_TRUE(Reach("9c-hotkeys", kScreenFrames, [&] { return shown(bar); })) << "no hotkey bar";
  Hold(SDLK_k, 2);
  EXPECT_TRUE(Reach("9c-skills", kScreenFrames, [&] { return shown("GamePlayUi/Skills"); }))
      << "K did not open the skill window";
  Hold(SDLK_k, 2);
  EXPECT_TRUE(PlayUntil(kScreenFrames, [&] { return !shown("GamePlayUi/Skills"); }));
  ClickOn(bar + "/Slot1/Assign");
  EXPECT_TRUE(Reach("9c-hotkey-assigner", kScreenFrames, [&] { return shown("GamePlayUi/HotkeyAssigner"); }))
      << "the assign button did not open the assigner";
  ClickOn("GamePlayUi/HotkeyAssigner/Close");
  EXPECT_TRUE(PlayUntil(kScreenFrames, [&] { return !shown("GamePlayUi/HotkeyAssigner"); }));
  if (const Engine::Template* workbench = world_->Service<Engine::ContentStore>().FindTemplate("Workbench")) {
    auto* crafts = GamePlayUi::Instance()->uiBuildingCraftItems.Get();
    auto* list = dynamic_cast<Varkendel::UICraftItems*>(crafts);
    ASSERT_NE(list, nullptr);
    list->Show(Varkendel::CrafterType::Workbench, &workbench->Root());
    // The first recipe chosen, so its detail shows what it takes.
    PlayFrames(2);
    Engine::Transform& rows = Engine::UiDriver(*world_).Find("GamePlayUi/BuildingCraftItems/Container").GetTransform();
    ASSERT_FALSE(rows.Children().empty());
    rows.Children().front()->GetGameObject().SetName("FirstRecipe");
    ClickOn("GamePlayUi/BuildingCraftItems/Container/FirstRecipe");
    EXPECT_TRUE(Reach("9c-craft-items", kScreenFrames, [&] { return shown("GamePlayUi/BuildingCraftItems"); }));
    ClickOn("GamePlayUi/BuildingCraftItems/Close");
    EXPECT_TRUE(PlayUntil(kScreenFrames, [&] { return !shown("GamePlayUi/BuildingCraftItems"); }));
  }

  // The item dialogs over the player's own items, given by the game master's chat lines (the
  // chat field's first use) as an operator would give them: an iron sword, ore to refine it with
  // and a ruby shard for its socket.
  Varkendel::IOwningCharacterController* owner = Varkendel::IOwningCharacterController::Instance();
  Varkendel::BasePlayerCharacterEntity* hero = owner ? owner->OwningCharacter() : nullptr;
  ASSERT_NE(hero, nullptr);
  const auto carries = [&](const std::string& id) {
    for (const CharacterItemPtr& slot : hero->NonEquipItems().ToVector())
      if (slot && slot->GetItem() && slot->GetItem()->Id() == id) return true;
    return false;
  };
  for (const char* line : {"/add_item IronSword 1", "/add_item IronOre 5", "/add_item RubyShard 1"}) {
    Hold(SDLK_RETURN, 2);
    Type(line);
    Hold(SDLK_RETURN, 2);
  }
  ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return carries("IronSword") && carries("RubyShard"); }))
      << "the game master's lines gave no items";
  Hold(SDLK_i, 2);
  ASSERT_TRUE(PlayUntil(kScreenFrames, inventoryShown)) << "the inventory did not open again";
  // Each dialog from the sword card's button, pictured, then closed by its own button.
  const auto selectCard = [&](const std::string& id) {
    Engine::UiDriver ui(*world_);
    Engine::GameObject& rows = ui.Find("GamePlayUi/Inventory/Rows/Container");
    for (Engine::Transform* child : rows.GetTransform().Children()) {
      auto* card = child->GetGameObject().GetComponent<Varkendel::UICharacterItem>();
      if (!card || !child->GetGameObject().ActiveSelf() || !card->Item() || card->Item()->Id() != id) continue;
      child->GetGameObject().SetName("Shown" + id);
      ClickOn("GamePlayUi/Inventory/Rows/Container/Shown" + id);
      return true;
    }
    return false;
  };
  const auto shows = [&](const std::string& path) { return Engine::UiDriver(*world_).IsActive(path); };
  struct ItemDialog {
    const char* button;
    const char* window;
    const char* stage;
  };
  for (const ItemDialog& dialog :
       {ItemDialog{"Refine", "RefineItem", "9d-refine"}, ItemDialog{"Dismantle", "DismantleItem", "9d-dismantle"},
        ItemDialog{"Repair", "RepairItem", "9d-repair"},
        ItemDialog{"SocketEnhance", "EnhanceSocketItem", "9d-socket"}}) {
    const std::string window = std::string("GamePlayUi/") + dialog.window;
    ASSERT_TRUE(selectCard("IronSword")) << "no sword card in the inventory";
    ASSERT_TRUE(PlayUntil(kScreenFrames,
                          [&] { return shows(std::string("GamePlayUi/Inventory/Dialog/Buttons/") + dialog.button); }))
        << dialog.button << " is not offered on the sword's card";
    ClickOn(std::string("GamePlayUi/Inventory/Dialog/Buttons/") + dialog.button);
    PlayFrames(3);
    EXPECT_TRUE(Reach(dialog.stage, kScreenFrames, [&] { return shows(window); })) << dialog.window << " did not open";
    ClickOn(window + "/Close");
    EXPECT_TRUE(PlayUntil(kScreenFrames, [&] { return !shows(window); })) << dialog.window << " did not close";
  }
  Hold(SDLK_i, 2);
  ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return !inventoryShown(); })) << "the inventory did not close again";
  // Repair-all from the equipment window's button.
  Hold(SDLK_u, 2);
  ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return shows("GamePlayUi/Equipment"); }));
  ClickOn("GamePlayUi/Equipment/RepairAll");
  PlayFrames(3);
  EXPECT_TRUE(Reach("9d-repair-all", kScreenFrames, [&] { return shows("GamePlayUi/RepairEquipItems"); }))
      << "the repair-all window did not open";
  ClickOn("GamePlayUi/RepairEquipItems/Close");
  EXPECT_TRUE(PlayUntil(kScreenFrames, [&] { return !shows("GamePlayUi/RepairEquipItems"); }));
  Hold(SDLK_u, 2);
  EXPECT_TRUE(PlayUntil(kScreenFrames, [&] { return !shows("GamePlayUi/Equipment"); }));

  // Enter opens the chat's field; a line typed and sent with Enter comes back from the session's
  // host as a row of the chat.
  const auto near = [&](int32_t x, int32_t yFromTop, const Rgb& want) {
    const Rgb c = At(x, yFromTop);
    return std::abs(c.r - want.r) < 14 && std::abs(c.g - want.g) < 14 && std::abs(c.b - want.b) < 14;
  };
  Hold(SDLK_RETURN, 2);
  EXPECT_TRUE(Reach("9c-chat-field", kScreenFrames, [&] { return near(kChatEntryX, kChatEntryY, kChatEntry); }))
      << "Enter did not open the chat field";
  Type("/a on my way");
  Hold(SDLK_RETURN, 2);
  auto* chat = GamePlayUi::Instance()
                   ? GamePlayUi::Instance()->GetGameObject().GetComponentInChildren<Varkendel::UIChatHandler>(true)
                   : nullptr;
  ASSERT_NE(chat, nullptr);
  EXPECT_TRUE(Reach("9d-chat-line", kScreenFrames, [&] {
    return !chat->EnterChatFieldVisible() && !Varkendel::ChatLog::Lines().empty() &&
           Varkendel::ChatLog::Lines().back().message == "on my way";
  })) << "the sent line did not come back";

  // The trading windows as the HUD's root opens them for another player (here the player's own
  // character stands in for the partner, as a single-player session has no other).
  Varkendel::IOwningCharacterController* controller = Varkendel::IOwningCharacterController::Instance();
  Varkendel::BasePlayerCharacterEntity* self = controller ? controller->OwningCharacter() : nullptr;
  ASSERT_NE(self, nullptr);
  GamePlayUi* root = GamePlayUi::Instance();
  root->SetActivePlayerCharacter(self);
  EXPECT_TRUE(Reach("9e-activate-menu", kScreenFrames, [&] { return near(kMenuTradeX, kMenuTradeY, kButton); }));
  root->uiPlayerActivateMenu->Hide();
  root->OnShowDealingRequest(self);
  EXPECT_TRUE(Reach("9f-trade-request", kScreenFrames, [&] { return near(kAcceptX, kAcceptY, kAccept); }));
  root->uiDealingRequest->Hide();
  root->OnShowDealing(self);
  EXPECT_TRUE(Reach("9g-trade", kScreenFrames, [&] { return near(kTradeLockX, kTradeLockY, kButton); }));
  root->uiDealing->Hide();
  PlayFrames(2);

  // The social windows as the HUD opens them: the party with T, the guild with G, the friends
  // with O and the search from the friend window; their dialogs from their buttons; the
  // invitations as the root shows them for another player (the player's own character again).
  const auto openAndShoot = [&](SDL_Keycode key, const std::string& window, const char* stage) {
    Hold(key, 2);
    EXPECT_TRUE(Reach(stage, kScreenFrames, [&] { return shows(window); })) << window << " did not open";
  };
  const auto dialogShot = [&](const std::string& button, const std::string& dialog, const char* stage) {
    ClickOn(button);
    PlayFrames(3);
    EXPECT_TRUE(Reach(stage, kScreenFrames, [&] { return shows(dialog); })) << dialog << " did not open";
    ClickOn(dialog + "/Close");
    EXPECT_TRUE(PlayUntil(kScreenFrames, [&] { return !shows(dialog); })) << dialog << " did not close";
  };
  openAndShoot(SDLK_t, "GamePlayUi/Party", "9h-party");
  dialogShot("GamePlayUi/Party/NotInGroup/Create", "GamePlayUi/PartyCreate", "9i-party-create");
  Hold(SDLK_t, 2);
  EXPECT_TRUE(PlayUntil(kScreenFrames, [&] { return !shows("GamePlayUi/Party"); }));
  openAndShoot(SDLK_g, "GamePlayUi/Guild", "9j-guild");
  dialogShot("GamePlayUi/Guild/NotInGroup/Create", "GamePlayUi/GuildCreate", "9k-guild-create");
  Hold(SDLK_g, 2);
  EXPECT_TRUE(PlayUntil(kScreenFrames, [&] { return !shows("GamePlayUi/Guild"); }));
  openAndShoot(SDLK_o, "GamePlayUi/Friends", "9l-friends");
  dialogShot("GamePlayUi/Friends/FindCharacters", "GamePlayUi/FindCharacters", "9m-find-characters");
  Hold(SDLK_o, 2);
  EXPECT_TRUE(PlayUntil(kScreenFrames, [&] { return !shows("GamePlayUi/Friends"); }));
  // The leader's dialogs, shown as the guild window shows them for a role and a member.
  Engine::UiDriver driver(*world_);
  driver.Find("GamePlayUi/GuildRoleSetting")
      .GetComponent<Varkendel::UIGuildRoleSetting>()
      ->Show(1, "Member 1", false, false, 0);
  EXPECT_TRUE(Reach("9n-guild-role", kScreenFrames, [&] { return shows("GamePlayUi/GuildRoleSetting"); }));
  ClickOn("GamePlayUi/GuildRoleSetting/Close");
  Varkendel::SocialCharacterData member;
  member.id = self->Id();
  member.characterName = self->CharacterName();
  member.level = self->Level();
  driver.Find("GamePlayUi/GuildMemberRoleSetting")
      .GetComponent<Varkendel::UIGuildMemberRoleSetting>()
      ->Show(Varkendel::SocialGroupData::SystemSetting().GuildMemberRoles(), member, 1);
  EXPECT_TRUE(Reach("9o-guild-member-role", kScreenFrames, [&] { return shows("GamePlayUi/GuildMemberRoleSetting"); }));
  ClickOn("GamePlayUi/GuildMemberRoleSetting/Close");
  root->OnShowPartyInvitation(self);
  EXPECT_TRUE(Reach("9p-party-invitation", kScreenFrames, [&] { return shows("GamePlayUi/PartyInvitation"); }));
  root->uiPartyInvitation->Hide();
  root->OnShowGuildInvitation(self);
  EXPECT_TRUE(Reach("9q-guild-invitation", kScreenFrames, [&] { return shows("GamePlayUi/GuildInvitation"); }));
  root->uiGuildInvitation->Hide();
  PlayFrames(2);

  // The walk to the car: the camera looks along -x, the car stands 4 m ahead on the figure's
  // left with its driver's door on this side. The figure takes its first steps once it has
  // settled on the ground.
  PlayFrames(kSettleFrames);
  Hold(SDLK_w, 33);  // ahead along the car's side to its driver's door
  Hold(SDLK_a, 6);   // and close to it
  Shot("10-at-the-door");
  Tap(SDLK_f);  // the activate key, pressed and let go within one frame: in through the door
  // In the car the camera frames the car: one body across the middle of the view, where the
  // figure stood on the grass.
  const auto carView = [&] {
    const Rgb left = At(kWidth / 2 - 150, kBodyY), right = At(kWidth / 2 + 150, kBodyY);
    return !grass(kWidth / 2 - 150, kBodyY) && Near(left, right, 6) &&
           Near(At(kWidth / 2 - 100, kBodyY - 10), left, 40);
  };
  EXPECT_TRUE(Reach("11-boarded", kBoardFrames, carView)) << "the car view did not come up";

  // The drive: along the road ahead to the race's location, whose trigger stops the car and opens
  // the event's start view.
  Key(SDLK_w, true);
  int driven = 0;
  const bool arrived = Reach("12-start-view", kDriveFrames, [&] {
    if (++driven == kRoadShotFrames) Shot("11a-open-world-road");
    return Shows(kStartX, kStartY, kMenuButton);
  });
  Key(SDLK_w, false);
  ASSERT_TRUE(arrived) << "no start view after " << kDriveFrames << " frames of driving";
  // The way there lies on the open world's road, built from the streamed cluster's road records.
  const std::vector<GameAssets::Scripts::Racing::WorldRoad*> roads =
      world_->FindObjectsOfType<GameAssets::Scripts::Racing::WorldRoad>();
  EXPECT_FALSE(roads.empty()) << "the open world has no roads";
  for (const auto* road : roads) EXPECT_NE(road->Surface(), nullptr) << road->GetGameObject().Name() << " is not drawn";
  EXPECT_FALSE(Shows(kThirdStarX, kStarY, kStarGold, 40)) << "stars before the race was ever run";
  const Rgb leave = At(kLeaveX, kStartY);
  EXPECT_GT(leave.r, leave.g + 15) << "no leave button beside the start";
  world_->Rng().Seed(kRaceSeeds[0]);
  Click(kStartX, kStartY);
  // The start view gives way to the race: the car on the grid, the energy it costs paid. A first
  // start on low energy opens the energy help, which holds the game until it is closed.
  ASSERT_TRUE(Reach("13-energy-help", kScreenFrames, [&] { return !Shows(kStartX, kStartY, kMenuButton); }))
      << "the start view stayed";
  Click(kHelpCloseX, kHelpCloseY);
  EXPECT_TRUE(Reach("14-race-grid", kScreenFrames, [&] {
    const Rgb left = At(kWidth / 2 - 150, kGridBodyY), right = At(kWidth / 2 + 150, kGridBodyY);
    return !grass(kWidth / 2 - 150, kGridBodyY) && Near(left, right, 6);
  })) << "no car on the grid";
  // M during the race opens the big map over it; M again closes it.
  {
    auto* map = GameAssets::Scripts::Map::MapManager::Instance();
    ASSERT_NE(map, nullptr);
    Tap(SDLK_m);
    EXPECT_TRUE(Reach("14a-race-big-map", kScreenFrames, [&] {
      return map->bigMapIsActive && shown("MapManager/BigMap/Window");
    })) << "M did not open the big map during the race";
    Tap(SDLK_m);
    EXPECT_TRUE(PlayUntil(kScreenFrames, [&] { return !map->bigMapIsActive; })) << "M did not close the big map";
  }
  // Restart from the pause menu on the grid: the car goes back to the race's start with the player
  // at its wheel, the start view opens again and the race runs, its energy not paid a second time.
  {
    const int32_t energy = self->CurrentMp();
    Hold(SDLK_ESCAPE, 2);
    ASSERT_TRUE(Reach("14b-pause-in-race", kScreenFrames, [&] { return shown("PauseScreen/Window/RestartRace"); }))
        << "the pause menu offers no restart during the race";
    ClickOn("PauseScreen/Window/RestartRace");
    ASSERT_TRUE(Reach("14c-restart-start-view", kDriveFrames, [&] { return Shows(kStartX, kStartY, kMenuButton); }))
        << "no start view after the restart";
    EXPECT_EQ(self->PlayerMountingStatus(), 5) << "the player is not at the wheel after the restart";
    Click(kStartX, kStartY);
    EXPECT_TRUE(Reach("14d-race-grid-again", kScreenFrames, [&] {
      const Rgb left = At(kWidth / 2 - 150, kGridBodyY), right = At(kWidth / 2 + 150, kGridBodyY);
      return !grass(kWidth / 2 - 150, kGridBodyY) && Near(left, right, 6);
    })) << "no car on the grid after the restart";
    EXPECT_EQ(self->CurrentMp(), energy) << "the restarted race took its energy again";
  }

  // The race from the grid, driven by keys along the race line drawn on the road.
  RaceRun run;
  ASSERT_NO_FATAL_FAILURE(DriveRaceByTheLine(run, "14a-race-gate"));
  const int32_t place = run.place;
  EXPECT_LE(place, 3) << "the line-following drive finished outside the first three (seed " << kRaceSeeds[0] << ")";
  std::printf("race with seed %u: place %d in %.2f s\n", kRaceSeeds[0], place, static_cast<double>(run.seconds));
  // The finish, and 6 s later the result view over the stopped race: its panel and its
  // continue control.
  ASSERT_TRUE(Reach("15-result", kResultFrames, [&] {
    return Shows(kReturnX, kStartY, kMenuButton) && Shows(kPanelX, kPanelY, kResultPanel, 20);
  })) << "no result view";
  PlayFrames(kReadFrames);  // the player reads the result: place, time and the prize paid
  Shot("15-result-read");
  Click(kReturnX, kStartY);
  // Continue: back to driving in the open world, the result view closed.
  EXPECT_TRUE(Reach("16-after-the-race", kScreenFrames, [&] { return !Shows(kPanelX, kPanelY, kResultPanel, 20); }))
      << "the result view stayed";

  // The controller's right stick held to one side turns the camera about the stopped car. Orbiting
  // waits 2 s after the race's reset of the view, then the stick turns it.
  EXPECT_TRUE(RightStickTurnsTheCamera("16a-right-stick", 2 * kScreenFrames))
      << "the right stick did not turn the camera about the car after the race";

  // Escape in the open world opens the pause menu; its main-menu button leads back to the menu.
  Hold(SDLK_ESCAPE, 2);
  ASSERT_TRUE(ReachButton("17-pause-menu", kScreenFrames, kPauseMainMenuX, kPauseMainMenuY, kPauseMainMenu))
      << "no pause menu after Escape";
  Click(kPauseMainMenuX, kPauseMainMenuY);
  ASSERT_TRUE(ReachButton("18-main-menu-from-the-pause-menu", 1800, kOpenWorldX, kOpenWorldY, kMenuButton))
      << "the pause menu's main-menu button did not lead back to the menu";
  EXPECT_TRUE(Shows(kWidth - 10, 80, kShowroomSky)) << "the menu's showroom is not behind it";

  // A second visit to the open world in the same run starts on the profile's real map and saves
  // there, then back to the menu through the pause menu.
  {
    Engine::LogCapture log;
    Click(kOpenWorldX, kOpenWorldY);
    ASSERT_TRUE(Reach("18a-open-world-second-visit", 1800, [&] { return Shows(kWidth / 2, 4, kWorldSky); }))
        << "no open-world sky on the second visit";
    PlayFrames(kSettleFrames);
    // A controller's right stick held to one side turns the camera about the figure on foot.
    EXPECT_TRUE(RightStickTurnsTheCamera("18a-right-stick", kScreenFrames))
        << "the right stick did not turn the camera";
    Hold(SDLK_ESCAPE, 2);
    ASSERT_TRUE(
        ReachButton("18b-pause-menu-second-visit", kScreenFrames, kPauseMainMenuX, kPauseMainMenuY, kPauseMainMenu))
        << "no pause menu on the second visit";
    Click(kPauseMainMenuX, kPauseMainMenuY);
    ASSERT_TRUE(ReachButton("18c-main-menu-after-the-second-visit", 1800, kOpenWorldX, kOpenWorldY, kMenuButton));
    EXPECT_TRUE(log.Contains("Offline host started on map 'OpenWorld'"));
    EXPECT_FALSE(log.Contains("map ''"));
    EXPECT_FALSE(log.Contains("World save refused"));
  }

  // A restart over the same data folder: the menu comes up again and the profile list holds the
  // profile made in the first run, which opens the menu with it.
  StopGame();
  StartGame();
  ASSERT_TRUE(ReachButton("19-menu-after-restart", 900, kOpenWorldX, kOpenWorldY, kMenuButton))
      << "no menu after the restart";
  Click(kProfilesX, kProfilesY);
  ASSERT_TRUE(ReachButton("20-profiles-after-restart", 120, kSlotX, kSecondSlotY, kProfileSlot))
      << "the second run does not find the profile of the first";
  Click(kSlotX, kSecondSlotY);
  ASSERT_TRUE(ReachButton("21-menu-with-the-profile-again", 600, kOpenWorldX, kOpenWorldY, kMenuButton))
      << "the menu did not open with the profile of the first run";
  // Its cash is the cash the race paid out, not the starting cash shown before the race.
  const std::vector<uint8_t> cashAfter = CashReading();
  EXPECT_TRUE(HasText(cashAfter)) << "no cash on the menu's stats bar";
  EXPECT_NE(cashAfter, cashBefore) << "the menu shows the cash the profile had before the race";

  // The open world again: it starts where the car was left, at the race's location, whose
  // trigger stopped it before the race. The car and the figure stand there as they stood at the
  // start property (the same poses about the location's trigger point), so the same walk leads
  // to the driver's door.
  Click(kOpenWorldX, kOpenWorldY);
  ASSERT_TRUE(Reach("22-open-world-again", 1800, [&] { return Shows(kWidth / 2, 4, kWorldSky); }))
      << "no open-world sky after the restart";
  // The figure comes some frames after the sky; it settles on the ground before it walks.
  ASSERT_TRUE(Reach("23-figure-again", 600, figureInView)) << "the player's figure is not in view after the restart";
  PlayFrames(kSettleFrames);
  Hold(SDLK_w, 33);
  Hold(SDLK_a, 6);
  Shot("24-at-the-door-again");
  Hold(SDLK_f, 2);
  ASSERT_TRUE(Reach("25-boarded-again", kBoardFrames, carView)) << "the car view did not come up after the restart";
  // The car stood in the trigger when it was put there, so it drives out ahead and backs in. The
  // start view shows the best result kept from the first run: three stars for the first place.
  Hold(SDLK_w, kLeaveTriggerFrames);
  Shot("26-out-of-the-trigger");
  Key(SDLK_s, true);
  const bool back = Reach("27-start-view-again", kDriveFrames, [&] { return Shows(kStartX, kStartY, kMenuButton); });
  Key(SDLK_s, false);
  ASSERT_TRUE(back) << "no start view when backing into the race's location";
  // A first place kept from the first run shows as three stars.
  if (place == 1) {
    EXPECT_TRUE(Reach("28-best-result", kScreenFrames, [&] { return Shows(kThirdStarX, kStarY, kStarGold, 40); }))
        << "the start view does not show the three stars of the first place won before the restart";
  }
}

// The race again and again with each seed of kRaceSeeds, as a player would race it: from the
// result back out of the race's location and in again, its start view, the grid and the
// line-following drive. Five races under the software renderer take about 15 minutes, so the
// test runs only when ROADHAVEN_PLAY_RACES (or ROADHAVEN_PLAY_SEEDS) asks for them (the first
// seed's race runs every time in the test above). Each race's place and time are printed. A seed
// raced alone starts from the drive out of the open world rather than from the last finish, so
// its race can differ from the same seed's in the run of all five.
TEST_F(RoadPlayTest, FiveSeededRacesEndInTheFirstThree) {
  // ROADHAVEN_PLAY_RACES=N plays the first N seeds in turn; ROADHAVEN_PLAY_SEEDS=2,4 plays just
  // those (one seed a process, to run several at once on displays of their own).
  std::vector<uint32_t> seeds;
  if (const char* chosen = std::getenv("ROADHAVEN_PLAY_SEEDS")) {
    for (const char* at = chosen; *at;) {
      char* end = nullptr;
      const unsigned long seed = std::strtoul(at, &end, 10);
      if (end == at) break;
      seeds.push_back(static_cast<uint32_t>(seed));
      at = *end == ',' ? end + 1 : end;
    }
  } else if (const char* asked = std::getenv("ROADHAVEN_PLAY_RACES")) {
    const size_t count = std::min(std::size(kRaceSeeds), static_cast<size_t>(std::max(0, std::atoi(asked))));
    seeds.assign(std::begin(kRaceSeeds), std::begin(kRaceSeeds) + static_cast<std::ptrdiff_t>(count));
  }
  const size_t races = seeds.size();
  if (races == 0) GTEST_SKIP() << "ROADHAVEN_PLAY_RACES=5 plays the five seeded races (ROADHAVEN_PLAY_SEEDS=2,4 some)";
  ASSERT_TRUE(ReachButton("s1-main-menu", 900, kOpenWorldX, kOpenWorldY, kMenuButton)) << "no menu button";
  Click(kOpenWorldX, kOpenWorldY);
  ASSERT_TRUE(PlayUntil(1800, [&] { return Shows(kWidth / 2, 4, kWorldSky); })) << "no open-world sky";
  ASSERT_TRUE(PlayUntil(180, [&] { return !Shows(kWidth / 2, 4, kWorldSky); })) << "the frame-rate check did not start";
  ASSERT_TRUE(PlayUntil(1200, [&] { return Shows(kWidth / 2, 4, kWorldSky); })) << "the frame-rate check did not end";
  // To the car's door and in, then along the road to the race's location, as in the test above.
  PlayFrames(kSettleFrames);
  Hold(SDLK_w, 33);
  Hold(SDLK_a, 6);
  Tap(SDLK_f);
  PlayFrames(kBoardFrames);
  Key(SDLK_w, true);
  bool atStart = PlayUntil(kDriveFrames, [&] { return Shows(kStartX, kStartY, kMenuButton); });
  Key(SDLK_w, false);
  if (!atStart) Shot("s1b-no-start-view");
  std::vector<RaceRun> runs;
  for (size_t race = 0; race < races; ++race) {
    const uint32_t seed = seeds[race];
    ASSERT_TRUE(atStart) << "no start view before the race with seed " << seed;
    world_->Rng().Seed(seed);
    Click(kStartX, kStartY);
    ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return !Shows(kStartX, kStartY, kMenuButton); }))
        << "the start view stayed (seed " << seed << ")";
    if (race == 0) Click(kHelpCloseX, kHelpCloseY);  // the energy help of the first start
    RaceRun run;
    ASSERT_NO_FATAL_FAILURE(DriveRaceByTheLine(run)) << "seed " << seed;
    std::printf("race with seed %u: place %d in %.2f s\n", seed, run.place, static_cast<double>(run.seconds));
    runs.push_back(run);
    ASSERT_TRUE(
        Reach("s2-result-seed-" + std::to_string(seed), kResultFrames,
              [&] { return Shows(kReturnX, kStartY, kMenuButton) && Shows(kPanelX, kPanelY, kResultPanel, 20); }))
        << "no result view (seed " << seed << ")";
    Click(kReturnX, kStartY);
    ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return !Shows(kPanelX, kPanelY, kResultPanel, 20); }))
        << "the result view stayed (seed " << seed << ")";
    if (race + 1 == races) break;
    // From the finish across the grass to the race's location: its start view again.
    atStart = DriveToward(run.location, kBackFrames, [&] { return Shows(kStartX, kStartY, kMenuButton); });
    if (!atStart) Shot("s3-no-start-view-seed-" + std::to_string(seed));
  }
  for (size_t race = 0; race < runs.size(); ++race)
    EXPECT_LE(runs[race].place, 3) << "the race with seed " << seeds[race] << " ended outside the first three";
}

// The options screen from the main menu: its window over the menu, and the menu again after its
// close button.
TEST_F(RoadPlayTest, TheOptionsScreenOpensFromTheMainMenuAndClosesAgain) {
  ASSERT_TRUE(ReachButton("o1-main-menu", 900, kOpenWorldX, kOpenWorldY, kMenuButton)) << "no menu button";
  Click(kOptionsX, kOptionsY);
  ASSERT_TRUE(Reach("o2-options", kScreenFrames, [&] { return !Shows(kOpenWorldX, kOpenWorldY, kMenuButton); }))
      << "the options screen did not open over the menu";
  PlayFrames(30);
  Shot("o3-options-settled");
  Click(kOptionsCloseX, kOptionsCloseY);
  ASSERT_TRUE(ReachButton("o4-menu-after-options", kScreenFrames, kOpenWorldX, kOpenWorldY, kMenuButton))
      << "the menu did not come back after the options' close button";
}

// The progress screen from the main menu: its window over the menu on the racing tab, and the
// menu again after its close button.
TEST_F(RoadPlayTest, TheProgressScreenOpensFromTheMainMenuAndClosesAgain) {
  ASSERT_TRUE(ReachButton("p1-main-menu", 900, kOpenWorldX, kOpenWorldY, kMenuButton)) << "no menu button";
  Click(kProgressX, kProgressY);
  // The window covers the menu's buttons from x = 100 on.
  ASSERT_TRUE(Reach("p2-progress", kScreenFrames, [&] { return !Shows(kMenuCentreX, kOpenWorldY, kMenuButton); }))
      << "the progress screen did not open over the menu";
  PlayFrames(30);
  Shot("p3-progress-settled");
  Click(kProgressCloseX, kProgressCloseY);
  ASSERT_TRUE(ReachButton("p4-menu-after-progress", kScreenFrames, kOpenWorldX, kOpenWorldY, kMenuButton))
      << "the menu did not come back after the progress window's close button";
}

// A dedicated LAN host (the project's own executable) on free loopback ports, its output in a file.
class LanHostProcess {
 public:
  LanHostProcess(const std::filesystem::path& folder, uint16_t port, uint16_t discoveryPort)
      : log_(folder / "host.log") {
    const std::string portText = std::to_string(port), discoveryText = std::to_string(discoveryPort),
                      dataText = (folder / "host").string(), logText = log_.string();
    pid_ = ::fork();
    if (pid_ == 0) {
      std::FILE* out = std::freopen(logText.c_str(), "w", stdout);
      if (out) ::dup2(::fileno(stdout), 2);
      ::execl(ROADHAVEN_LAN_HOST, ROADHAVEN_LAN_HOST, "--role", "lan-host", "--port", portText.c_str(),
              "--discovery-port", discoveryText.c_str(), "--data", dataText.c_str(), "--world", "Harbor",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }
  ~LanHostProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  LanHostProcess(const LanHostProcess&) = delete;
  LanHostProcess& operator=(const LanHostProcess&) = delete;

  std::string Output() const {
    std::ifstream in(log_);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Says(const std::string& text) const { return Output().find(text) != std::string::npos; }

 private:
  std::filesystem::path log_;
  pid_t pid_ = -1;
};

// The multi-server lobby as `roadhaven --mmo` opens it in the window: the offered central server,
// chosen; a connect to a port where no central server answers ends in the disconnect dialog's
// reason and back at the server list; the login window with its masked password field.
TEST_F(RoadPlayTest, TheMmoLobbyListsItsServerAndSaysWhenNoCentralServerAnswers) {
  StopGame();
  StartGame(false, GameAssets::Scripts::Data::HeadlessLobby::kMmoScene);
  Engine::UiDriver ui(*world_);
  const auto shown = [&ui](const char* path) { return ui.TryFind(path) && ui.IsActive(path); };
  ASSERT_TRUE(Reach("m1-mmo-servers", 900, [&] { return shown("MmoLobby/ServerList/Window/Connect"); }))
      << "the multi-server lobby did not come up";
  const uint16_t silentPort = TestSupport::FreeUdpPort();
  ASSERT_NE(silentPort, 0);
  {
    Engine::World::Scope scope(*world_);
    Varkendel::MMO::MMOClientInstance* client = Varkendel::MMO::MMOClientInstance::Singleton();
    ASSERT_TRUE(client && client->networkSettings.size() == 1);
    EXPECT_EQ(client->networkSettings[0]->title, "Local Server");
    client->networkSettings[0]->networkPort = silentPort;
    auto* list = ui.Find("MmoLobby/ServerList").GetComponent<Varkendel::MMO::UIMmoServerList>();
    list->Hide();
    list->Show();
  }
  PlayFrames(30);
  Shot("m1-mmo-servers-settled");
  ClickOn("MmoLobby/ServerList/Window/Connect");
  ASSERT_TRUE(Reach("m2-mmo-no-central", 900, [&] { return shown("GlobalDialog/MessageDialog/Window/Okay"); }));
  EXPECT_EQ(ui.ReadText("GlobalDialog/MessageDialog/Window/Description"), "Connection to server failed");
  ClickOn("GlobalDialog/MessageDialog/Window/Okay");
  EXPECT_TRUE(PlayUntil(kScreenFrames, [&] { return shown("MmoLobby/ServerList/Window/Connect"); }));
  {
    Engine::World::Scope scope(*world_);
    auto* home = ui.Find("MmoLobby").GetComponent<Varkendel::MMO::ScreenMmoSceneHome>();
    home->Next(home->uiLogin.Get());
  }
  ASSERT_TRUE(Reach("m3-mmo-login", kScreenFrames, [&] { return shown("MmoLobby/Login/Window/Login"); }));
  ClickOn("MmoLobby/Login/Window/Password");
  Type("secret");
  PlayFrames(10);
  Shot("m3-mmo-login-typed");
  EXPECT_EQ(ui.InputText("MmoLobby/Login/Window/Password"), "secret");
}

// The lobby in the menu's place, as `roadhaven --lobby` starts it: its home screen, the LAN window
// listing a host found by discovery on loopback, the character list after a character is made,
// and the join that ends in the open world on that host.
TEST_F(RoadPlayTest, TheLobbyFindsALanHostOnLoopbackAndJoinsItIntoTheOpenWorld) {
  const uint16_t port = TestSupport::FreeUdpPort(), discoveryPort = TestSupport::FreeUdpPort();
  ASSERT_NE(port, 0);
  ASSERT_NE(discoveryPort, 0);
  LanHostProcess host(data_, port, discoveryPort);
  StopGame();
  StartGame(true);
  {
    Engine::World::Scope scope(*world_);
    auto* instance = Varkendel::GameInstance::Instance();
    ASSERT_TRUE(instance && instance->networkSetting);
    instance->networkSetting->networkPort = port;
    instance->networkSetting->discoveryPort = discoveryPort;
    instance->networkSetting->discoveryProbeInterval = 0.2f;
    auto* manager = session_->Manager().CacheDiscovery;
    ASSERT_NE(manager, nullptr);
    manager->probeAddress = "127.0.0.1";  // never the local network's broadcast address
  }
  Engine::UiDriver ui(*world_);
  ASSERT_TRUE(Reach("l1-lobby", 900, [&] { return ui.TryFind("Lobby/Menu/Window/Multiplayer") != nullptr; }))
      << "the lobby did not come up";
  PlayFrames(30);
  Shot("l1-lobby-settled");
  // The host must be up before the LAN window probes for it.
  ASSERT_TRUE(PlayUntil(3000, [&] { return host.Says("players may join"); })) << host.Output();

  ClickOn("Lobby/Menu/Window/Multiplayer");
  const auto hostRows = [&] {
    int rows = 0;
    if (Engine::GameObject* list = ui.TryFind("Lobby/LanConnection/Window/Hosts"))
      for (Engine::Transform* row : list->GetTransform().Children())
        if (row->GetGameObject().ActiveSelf()) ++rows;
    return rows;
  };
  ASSERT_TRUE(Reach("l2-lobby-lan-host-found", 600, [&] { return hostRows() == 1; })) << host.Output();

  // The found host chosen, then the character list, empty on a new profile: a character is made.
  for (Engine::Transform* child : ui.Find("Lobby/LanConnection/Window/Hosts").GetTransform().Children())
    if (child->GetGameObject().ActiveSelf()) child->GetGameObject().SetName("FoundHost");
  ClickOn("Lobby/LanConnection/Window/Hosts/FoundHost");
  ClickOn("Lobby/LanConnection/Window/JoinFound");
  ASSERT_TRUE(
      Reach("l3-lobby-characters", kScreenFrames, [&] { return ui.IsActive("Lobby/CharacterList/Window/Create"); }));
  ClickOn("Lobby/CharacterList/Window/Create");
  ASSERT_TRUE(
      Reach("l4-lobby-create", kScreenFrames, [&] { return ui.IsActive("Lobby/CharacterCreate/Window/Name"); }));
  ClickOn("Lobby/CharacterCreate/Window/Name");
  Type("Dana");
  ClickOn("Lobby/CharacterCreate/Window/Create");
  ASSERT_TRUE(Reach("l5-lobby-character-made", kScreenFrames, [&] {
    return ui.IsActive("Lobby/CharacterList/Window/Start") && ui.IsActive("Lobby/CharacterList/Window/Details");
  }));

  // Start: the open world loads and the game joins the host with the new character.
  ClickOn("Lobby/CharacterList/Window/Start");
  ASSERT_TRUE(Reach("l6-lobby-joined", 3000, [&] { return host.Says("Player 'Dana' joined"); })) << host.Output();
  EXPECT_TRUE(session_->Manager().IsClientConnected());
  // The open world's sky; on a fresh data folder the frame-rate check darkens the view until it
  // has settled, then the world shows again.
  ASSERT_TRUE(Reach("l7-lobby-open-world-sky", 1800, [&] { return Shows(kWidth / 2, 4, kWorldSky); }));
  ASSERT_TRUE(Reach("l8-frame-rate-check", 180, [&] { return !Shows(kWidth / 2, 4, kWorldSky); }));
  ASSERT_TRUE(Reach("l9-lobby-joined-in-the-open-world", 1200, [&] { return Shows(kWidth / 2, 4, kWorldSky); }));
  PlayFrames(60);
  Shot("l10-lobby-joined-settled");
  // The camera follows the joined character (it has no car of its own there): ground fills the
  // lower part of the view, not the sky the camera at the origin saw.
  EXPECT_FALSE(Shows(kWidth / 2, kHeight - 20, kWorldSky, 40)) << "the camera does not follow the character";
}

}  // namespace

// The warden's windows over the open world, each pictured as a player meets it: the NPC dialog's
// greeting and its shop, the quest log with the quest taken from it, the player's storage, a
// campfire's window, and the pickup list over items thrown on the ground.
TEST_F(RoadPlayTest, TheWardensWindowsOpenOverTheOpenWorld) {
  ASSERT_TRUE(ReachButton("w1-main-menu", 900, kOpenWorldX, kOpenWorldY, kMenuButton)) << "no menu button";
  Click(kOpenWorldX, kOpenWorldY);
  ASSERT_TRUE(Reach("w2-open-world", 1800, [&] { return Shows(kWidth / 2, 4, kWorldSky); })) << "no open-world sky";
  ASSERT_TRUE(PlayUntil(180, [&] { return !Shows(kWidth / 2, 4, kWorldSky); })) << "the frame-rate check did not start";
  ASSERT_TRUE(PlayUntil(1200, [&] { return Shows(kWidth / 2, 4, kWorldSky); })) << "the frame-rate check did not end";
  Varkendel::IOwningCharacterController* owner = Varkendel::IOwningCharacterController::Instance();
  Varkendel::BasePlayerCharacterEntity* hero = owner ? owner->OwningCharacter() : nullptr;
  ASSERT_NE(hero, nullptr);
  const std::vector<Varkendel::GameNpcEntity*> npcs = world_->FindObjectsOfType<Varkendel::GameNpcEntity>();
  ASSERT_EQ(npcs.size(), 1u) << "the open world has no warden";
  Varkendel::GameNpcEntity* warden = npcs.front();
  // A step in front of the warden, facing it.
  hero->Teleport(warden->GetTransform().Position() + Engine::Vector3(0, 0, -1.2f));
  PlayFrames(kSettleFrames);

  const std::string dialog = "GamePlayUi/NpcDialog";
  const auto shows = [&](const std::string& path) { return Engine::UiDriver(*world_).IsActive(path); };
  // The shown row of `list` whose component passes `match`, named so the pointer can find it.
  const auto row = [&](const std::string& list, const std::function<bool(Engine::GameObject&)>& match) {
    Engine::GameObject* parent = Engine::UiDriver(*world_).TryFind(list);
    if (!parent) return std::string();
    // Pooled rows keep the name they were given: the one picked before gives it up first.
    int n = 0;
    for (Engine::Transform* child : parent->GetTransform().Children())
      if (child->GetGameObject().Name() == "Picked") child->GetGameObject().SetName("Row" + std::to_string(n++));
    for (Engine::Transform* child : parent->GetTransform().Children()) {
      Engine::GameObject& go = child->GetGameObject();
      if (!go.ActiveSelf() || !match(go)) continue;
      go.SetName("Picked");
      return list + "/Picked";
    }
    return std::string();
  };
  const auto menu = [&](const std::string& title) {
    return row(dialog + "/Menu/MenuList", [&](Engine::GameObject& go) {
      auto* entry = go.GetComponent<Varkendel::UINpcDialogMenu>();
      return entry && entry->Data().title == title;
    });
  };
  const auto choose = [&](const std::string& title) {
    ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return !menu(title).empty(); })) << "no menu entry " << title;
    ClickOn(menu(title));
    PlayFrames(3);
  };
  const auto talk = [&] {
    ASSERT_TRUE(hero->CallServerNpcActivate(warden->ObjectId()));
    ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return !menu("Farewell").empty(); })) << "the greeting did not open";
  };

  // The greeting, then its shop with the first goods chosen.
  ASSERT_NO_FATAL_FAILURE(talk());
  PlayFrames(10);
  Shot("w3-npc-greeting");
  ASSERT_NO_FATAL_FAILURE(choose("Show me your wares"));
  ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return shows(dialog + "/Shop"); })) << "the shop did not open";
  const std::string goods = row(dialog + "/Shop/Goods", [](Engine::GameObject&) { return true; });
  ASSERT_FALSE(goods.empty());
  ClickOn(goods);
  EXPECT_TRUE(Reach("w4-npc-shop", kScreenFrames, [&] { return shows(dialog + "/SellItemDialog"); }));
  ClickOn(dialog + "/Close");
  ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return !shows(dialog); }));

  // The warden's quest taken, then the quest log (the J key) with it chosen.
  ASSERT_NO_FATAL_FAILURE(talk());
  ASSERT_NO_FATAL_FAILURE(choose("Any work for me?"));
  ASSERT_NO_FATAL_FAILURE(choose("Accept"));
  ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return hero->Quests().Count() == 1; })) << "the quest was not taken";
  ClickOn(dialog + "/Close");
  ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return !shows(dialog); }));
  Hold(SDLK_j, 2);
  ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return shows("GamePlayUi/Quests"); })) << "J opened no quest log";
  const std::string entry = row("GamePlayUi/Quests/Container", [](Engine::GameObject&) { return true; });
  ASSERT_FALSE(entry.empty()) << "the quest log lists no quest";
  ClickOn(entry);
  EXPECT_TRUE(Reach("w5-quest-log", kScreenFrames, [&] { return shows("GamePlayUi/Quests/Dialog"); }));
  Hold(SDLK_j, 2);
  ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return !shows("GamePlayUi/Quests"); }));

  // The player's storage through the warden.
  const std::string storage = "GamePlayUi/PlayerStorageItems";
  ASSERT_NO_FATAL_FAILURE(talk());
  ASSERT_NO_FATAL_FAILURE(choose("Open my storage"));
  ASSERT_NO_FATAL_FAILURE(choose("Open Storage"));
  EXPECT_TRUE(Reach("w6-storage", kScreenFrames, [&] { return shows(storage); })) << "the storage did not open";
  ClickOn(storage + "/Close");
  ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return !shows(storage); }));

  // A campfire built beside the player (as a placed piece comes back from the world's save),
  // opened as its storage.
  Varkendel::CampFireEntity* campfireKind = nullptr;
  for (const auto& [id, building] : Varkendel::GameInstance::BuildingEntities())
    if (auto* kind = dynamic_cast<Varkendel::CampFireEntity*>(building)) campfireKind = kind;
  ASSERT_NE(campfireKind, nullptr) << "the game knows no campfire";
  Varkendel::BuildingSaveData piece;
  piece.id = "play-campfire";
  piece.entityId = campfireKind->EntityId();
  piece.currentHp = 100;
  piece.position = hero->GetTransform().Position() + Engine::Vector3(1.5f, 0, 0);
  auto* manager = dynamic_cast<GameAssets::Scripts::Avatar::LanGame::Networking::NetworkManager*>(
      Varkendel::BaseGameNetworkManager::Instance());
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->CreateBuildingEntity(piece, true), nullptr);
  PlayFrames(5);
  const std::vector<Varkendel::CampFireEntity*> fires = world_->FindObjectsOfType<Varkendel::CampFireEntity>();
  ASSERT_FALSE(fires.empty());
  ASSERT_TRUE(hero->CallServerOpenStorage(fires.front()->ObjectId(), ""));
  EXPECT_TRUE(Reach("w7-campfire", kScreenFrames, [&] { return shows("GamePlayUi/BuildingCampfireItems"); }))
      << "the campfire's window did not open";
  ClickOn("GamePlayUi/BuildingCampfireItems/Close");
  ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return !shows("GamePlayUi/BuildingCampfireItems"); }));

  // Items thrown on the ground beside the player: the pickup list shows them.
  for (const char* line : {"/add_item IronOre 5", "/add_item HealthPotion 2"}) {
    Hold(SDLK_RETURN, 2);
    Type(line);
    Hold(SDLK_RETURN, 2);
  }
  ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return hero->NonEquipItems().Count() >= 2; }))
      << "the game master's lines gave no items";
  for (int16_t slot = static_cast<int16_t>(hero->NonEquipItems().Count() - 1); slot >= 0; --slot) {
    const CharacterItemPtr& item = hero->NonEquipItems().At(static_cast<size_t>(slot));
    if (item) hero->CallServerDropItem(slot, item->amount);
  }
  ASSERT_TRUE(PlayUntil(kScreenFrames, [&] { return shows("GamePlayUi/PickupItemManager/PickupItems"); }))
      << "the pickup list did not show the thrown items";
  PlayFrames(30);  // the list fills with the drops it found
  Shot("w8-pickup-list");
}
