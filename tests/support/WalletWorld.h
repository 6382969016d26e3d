#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/HeadlessGameStart.h"
#include "app/HeadlessWorldParts.h"
#include "base/text/TranslationManager.h"
#include "definitions/driving/AvatarData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/services/Analytics.h"
#include "engine/services/FakeAdsBackend.h"
#include "engine/services/FakeAnalyticsBackend.h"
#include "engine/services/Localization.h"
#include "engine/services/RewardedAds.h"
#include "engine/storage/StorageService.h"
#include "engine/ui/UiDriver.h"
#include "progress/save/DataHolder.h"
#include "screens/garage/StoreScreen.h"
#include "screens/menus/HowToPlayScreen.h"
#include "screens/service/VehicleEvacuationScreen.h"
#include "support/FakeAudioManager.h"
#include "support/FakeWalletPlayer.h"
#include "support/RecordingPlayer.h"
#include "systems/economy/AdvertisementManager.h"
#include "systems/economy/EconomyManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/framework/NotificationMessageUi.h"
#include "ui/framework/NotificationUi.h"

// What a WalletWorld starts with besides the shipped content.
struct WalletWorldSetup {
  // The game's own audio manager (from its template) on the engine's recording output, in
  // place of the recording stand-in (`audio` is then null).
  bool gameAudio = false;
  // Runs on the world before its first frame: backends, stored values.
  std::function<void(Engine::World&)> beforeStart;
};

// One game process on the shipped content, started as the headless game starts (managers and
// persistent screens from their templates, the profile of slot 1 loaded), with English texts, a
// recording audio manager, analytics and ads on their test backends, and a player stand-in that
// drives the profile's current car: in the menu (no controller) until `EnterWorld`. Another
// WalletWorld on the same data folder is the game started again.
class WalletWorld {
 public:
  using EconomyManager = GameAssets::Scripts::Economy::EconomyManager;
  using DataHolder = GameAssets::Scripts::Progress::DataHolder;

  using Setup = WalletWorldSetup;

  explicit WalletWorld(const std::filesystem::path& dataFolder, const std::string& profile = "Racer",
                       const WalletWorldSetup& setup = WalletWorldSetup())
      : profilePlayer_(world, calls_) {
    using namespace GameAssets::Scripts;
    const Engine::ContentReport report = Data::HeadlessGameStart::LoadContent(world, Engine::BuildContentDir());
    if (!report.Ok()) throw std::runtime_error(report.ToString());
    world.Service<Engine::StorageService>().SetRoot(dataFolder);
    auto recording = std::make_unique<Engine::FakeAnalyticsBackend>();
    analytics = recording.get();
    world.Service<Engine::Analytics>().SetBackend(std::move(recording));
    auto network = std::make_unique<Engine::FakeAdsBackend>();
    ads = network.get();
    world.Service<Engine::RewardedAds>().SetBackend(std::move(network));
    auto& texts = world.Service<Engine::Localization>();
    texts.LoadFolder(std::filesystem::path(Engine::BuildContentDir()) / "translations");
    texts.SetCurrentLanguage("English");
    Engine::GameObject::Create(world, "TranslationManager")->AddComponent<Interface::TranslationManager>();

    if (setup.beforeStart) setup.beforeStart(world);
    if (setup.gameAudio) gameAudio = Data::CreateFromTemplate<Audio::AudioManager>(world, "AudioManager");
    else audio = Engine::GameObject::Create(world, "AudioManager")->AddComponent<FakeAudioManager>();
    player = Engine::GameObject::Create(world, "PlayerManager")->AddComponent<FakeWalletPlayer>();
    cars = Engine::Resources::LoadAll<Data::VehicleData>(world);
    std::sort(cars.begin(), cars.end(), [](auto* a, auto* b) { return a->entityIndex < b->entityIndex; });
    profilePlayer_.vehiclesDataBase = cars;
    profilePlayer_.avatarsDataBase = Engine::Resources::LoadAll<Data::AvatarData>(world);
    profilePlayer_.defaultVehicle = cars.front();
    profilePlayer_.defaultAvatar = profilePlayer_.avatarsDataBase.front();

    Data::HeadlessGameStart::CreateManagers(world);
    Data::HeadlessGameStart::CreateScreens(world);
    adManager = Economy::AdvertisementManager::Instance();
    adManager->androidGameId = "test-account";
    economy = EconomyManager::Instance();
    holder = DataHolder::Instance();
    store = Interface::StoreScreen::Instance();
    help = Interface::HowToPlayScreen::Instance();
    evacuation = Interface::VehicleEvacuationScreen::Instance();
    toasts = Interface::NotificationUi::Instance();
    Step(1.0f / 60);  // the managers start: the economy turns analytics on, the ad network initialises
    Data::HeadlessGameStart::LoadProfile(world, profile);
    for (auto* car : cars)
      if (car->entityIndex == holder->GetVehicleActive()) player->vehicle = car;
    Step(1.0f / 60);
  }

  // The player controller spawns its live character (in a car when one is given).
  void EnterWorld(Varkendel::IVehicleEntity* car = nullptr) {
    player->controller = true;
    player->live.vehicle = car;
  }

  void Step(float seconds) { world.StepSeconds(seconds, 1.0f / 60); }

  // The analytics events of one name sent so far.
  size_t Events(const std::string& name) const {
    return static_cast<size_t>(std::count_if(analytics->events.begin(), analytics->events.end(),
                                             [&name](const auto& e) { return e.name == name; }));
  }

  // Every toast and the warning go at once.
  void ClearFeedback() {
    toasts->ClearNotifications();
    for (const auto& warning : toasts->warnings)
      if (auto* shown = warning.Get()) Engine::DestroyImmediate(&shown->GetGameObject());
    toasts->warnings.clear();
    world.Step(1.0f / 60);  // the cleared toasts are gone at the end of the frame
  }

  // The text of the newest toast and of the warning; empty when there is none.
  std::string NewestToast() const {
    return ui.TryFind("Notifications/Messages/NotificationToast")
               ? ui.ReadText("Notifications/Messages/NotificationToast/Value")
               : std::string();
  }
  std::string Warning() const {
    return ui.TryFind("Notifications/Warnings/NotificationWarning")
               ? ui.ReadText("Notifications/Warnings/NotificationWarning/Value")
               : std::string();
  }

  Engine::World world;
  Engine::World::Scope scope{world};
  Engine::UiDriver ui{world};
  Engine::FakeAnalyticsBackend* analytics = nullptr;
  Engine::FakeAdsBackend* ads = nullptr;
  FakeAudioManager* audio = nullptr;
  GameAssets::Scripts::Audio::AudioManager* gameAudio = nullptr;
  FakeWalletPlayer* player = nullptr;
  std::vector<GameAssets::Scripts::Data::VehicleData*> cars;
  EconomyManager* economy = nullptr;
  DataHolder* holder = nullptr;
  GameAssets::Scripts::Economy::AdvertisementManager* adManager = nullptr;
  GameAssets::Scripts::Interface::StoreScreen* store = nullptr;
  GameAssets::Scripts::Interface::HowToPlayScreen* help = nullptr;
  GameAssets::Scripts::Interface::VehicleEvacuationScreen* evacuation = nullptr;
  GameAssets::Scripts::Interface::NotificationUi* toasts = nullptr;

 private:
  std::vector<std::string> calls_;
  RecordingPlayer profilePlayer_;
};
