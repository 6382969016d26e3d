#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "definitions/driving/AvatarData.h"
#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/services/Analytics.h"
#include "engine/services/FakeAnalyticsBackend.h"
#include "engine/storage/StorageService.h"
#include "engine/ui/UiDriver.h"
#include "progress/save/DataHolder.h"
#include "screens/garage/AvatarSelectionMenu.h"
#include "screens/garage/StoreScreen.h"
#include "screens/garage/VehicleCustomizationMenu.h"
#include "screens/garage/VehicleDataUi.h"
#include "screens/garage/VehiclePartScreens.h"
#include "screens/garage/VehicleSelectionMenu.h"
#include "support/BootWorld.h"
#include "support/FakeAudioManager.h"
#include "support/FakeGaragePlayerManager.h"
#include "support/RecordingPlayer.h"
#include "systems/economy/EconomyManager.h"
#include "ui/framework/OverlayScreen.h"

// The shipped content's car, avatar and part records, each list in entity-index order.
struct GarageRecords {
  std::vector<GameAssets::Scripts::Data::VehicleData*> cars;
  std::vector<GameAssets::Scripts::Data::AvatarData*> avatars;
  std::vector<GameAssets::Scripts::Data::EngineCustomizationData*> engines;
  std::vector<GameAssets::Scripts::Data::TurboCustomizationData*> turbos;
  std::vector<GameAssets::Scripts::Data::PaintCustomizationData*> paints;
  std::vector<GameAssets::Scripts::Data::PaintCustomizationData*> vinyls;
  std::vector<GameAssets::Scripts::Data::WheelCustomizationData*> wheels;

  template <class T>
  static std::vector<T*> Sorted(Engine::World& world) {
    std::vector<T*> list = Engine::Resources::LoadAll<T>(world);
    std::sort(list.begin(), list.end(), [](const T* a, const T* b) { return a->entityIndex < b->entityIndex; });
    return list;
  }

  static GarageRecords Load(Engine::World& world) {
    using namespace GameAssets::Scripts::Data;
    GarageRecords r;
    r.cars = Sorted<VehicleData>(world);
    r.avatars = Sorted<AvatarData>(world);
    r.engines = Sorted<EngineCustomizationData>(world);
    r.turbos = Sorted<TurboCustomizationData>(world);
    for (PaintCustomizationData* paint : Sorted<PaintCustomizationData>(world))
      (paint->isVinyl ? r.vinyls : r.paints).push_back(paint);
    r.wheels = Sorted<WheelCustomizationData>(world);
    return r;
  }

  // The player manager stand-in and the profile's lists take these records.
  void Fill(FakeGaragePlayerManager& player, RecordingPlayer& profile) const {
    player.cars = cars;
    player.avatars = avatars;
    player.engines = engines;
    player.turbos = turbos;
    player.paints = paints;
    player.vinyls = vinyls;
    player.wheels = wheels;
    profile.vehiclesDataBase = cars;
    profile.avatarsDataBase = avatars;
    profile.paintData = paints;
    profile.vinylData = vinyls;
    profile.wheelsData = wheels;
    profile.defaultVehicle = cars.front();
    profile.defaultAvatar = avatars.front();
  }
};

// One game process on the shipped content, started as the headless game starts (managers and
// persistent screens from their templates, the overlay with its loading screen down, the profile
// of slot 1 loaded and the selection lists refreshed), with a
// recording audio manager, analytics on its test backend and a player manager stand-in whose
// preview car records its look. `prepare` may change the records before the screens start (they
// build their part lists on their first frame). Stepped by hand at 60 frames per second.
class GarageWorld {
 public:
  using EconomyManager = GameAssets::Scripts::Economy::EconomyManager;
  using DataHolder = GameAssets::Scripts::Progress::DataHolder;
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit GarageWorld(const std::filesystem::path& dataFolder, const std::function<void(GarageRecords&)>& prepare = {})
      : profilePlayer(world, calls_) {
    using namespace GameAssets::Scripts;
    const Engine::ContentReport report = Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    if (!report.Ok()) throw std::runtime_error(report.ToString());
    world.Service<Engine::StorageService>().SetRoot(dataFolder);
    auto recording = std::make_unique<Engine::FakeAnalyticsBackend>();
    analytics = recording.get();
    world.Service<Engine::Analytics>().SetBackend(std::move(recording));
    audio = Engine::GameObject::Create(world, "AudioManager")->AddComponent<FakeAudioManager>();
    player = Engine::GameObject::Create(world, "PlayerManager")->AddComponent<FakeGaragePlayerManager>();
    records = GarageRecords::Load(world);
    if (prepare) prepare(records);
    records.Fill(*player, profilePlayer);

    Data::HeadlessGameStart::CreateManagers(world);
    Data::HeadlessGameStart::CreateScreens(world);
    if (Engine::GameObject* overlay = Engine::Resources::Load(world, "OverlayScreen")) Engine::Instantiate(*overlay);
    economy = EconomyManager::Instance();
    holder = DataHolder::Instance();
    garage = Interface::VehicleSelectionMenu::Instance();
    avatars = Interface::AvatarSelectionMenu::Instance();
    hub = Interface::VehicleCustomizationMenu::Instance();
    card = Interface::VehicleDataUi::Instance();
    store = Interface::StoreScreen::Instance();
    engineScreen = Interface::VehicleEngineScreen::Instance();
    paintScreen = Interface::VehiclePaintScreen::Instance();
    vinylScreen = Interface::VehicleVinylScreen::Instance();
    world.Step(kFrame);
    Data::HeadlessGameStart::LoadProfile(world, "Racer");
    holder->RefreshData();  // as the profile screen does after a load
    // The overlay starts with the loading screen up; the menu scene takes it down.
    if (auto* overlay = Interface::OverlayScreen::Instance()) overlay->DisableLoadingScreen(0);
    Step(1.5f);
  }

  void Step(float seconds) { world.StepSeconds(seconds, kFrame); }
  // Long enough for a screen's opening delay, a preview spawn and the saving icon to pass.
  void Settle() { Step(1.2f); }
  int32_t Cash() const { return holder->GetPlayerCash(); }
  // The analytics events of one name sent so far.
  size_t Events(const std::string& name) const {
    return static_cast<size_t>(std::count_if(analytics->events.begin(), analytics->events.end(),
                                             [&name](const auto& e) { return e.name == name; }));
  }
  GameAssets::Scripts::Data::VehicleData* Car(const std::string& name) const {
    for (auto* car : records.cars)
      if (car->Name() == name) return car;
    throw std::out_of_range("no car " + name);
  }

  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::UiDriver ui{world};
  std::vector<std::string> calls_;
  RecordingPlayer profilePlayer;
  GarageRecords records;
  Engine::FakeAnalyticsBackend* analytics = nullptr;
  FakeAudioManager* audio = nullptr;
  FakeGaragePlayerManager* player = nullptr;
  EconomyManager* economy = nullptr;
  DataHolder* holder = nullptr;
  GameAssets::Scripts::Interface::VehicleSelectionMenu* garage = nullptr;
  GameAssets::Scripts::Interface::AvatarSelectionMenu* avatars = nullptr;
  GameAssets::Scripts::Interface::VehicleCustomizationMenu* hub = nullptr;
  GameAssets::Scripts::Interface::VehicleDataUi* card = nullptr;
  GameAssets::Scripts::Interface::StoreScreen* store = nullptr;
  GameAssets::Scripts::Interface::VehicleEngineScreen* engineScreen = nullptr;
  GameAssets::Scripts::Interface::VehiclePaintScreen* paintScreen = nullptr;
  GameAssets::Scripts::Interface::VehicleVinylScreen* vinylScreen = nullptr;
};

// The game as the executable starts it (BootWorld), with the garage's player manager stand-in and
// the profile's lists over the shipped records in place before its first frame, so the garage
// and its part screens build their lists as in a real session.
struct GarageBootWorld {
  std::unique_ptr<RecordingPlayer> profile;
  std::vector<std::string> calls;
  FakeGaragePlayerManager* player = nullptr;
  GarageRecords records;
  BootWorld boot{[this](Engine::World& world) {
    profile = std::make_unique<RecordingPlayer>(world, calls);
    player = Engine::GameObject::Create(world, "GaragePlayer")->AddComponent<FakeGaragePlayerManager>();
    world.DontDestroyOnLoad(player->GetGameObject());
    records = GarageRecords::Load(world);
    records.Fill(*player, *profile);
  }};

  GarageBootWorld() = default;
  GarageBootWorld(const GarageBootWorld&) = delete;
  GarageBootWorld& operator=(const GarageBootWorld&) = delete;
  ~GarageBootWorld() { profile.reset(); }  // it leaves the world before the world goes
};
