/*
 * Answers the map's questions and carries out its requests by passing them to the manager that
 * owns the matter. Managers are looked up on each call and no pointer to them is kept, so a
 * manager may come or go between calls. When one is missing, a query returns a neutral value and a
 * request is dropped without an error. The object offers itself to its world as IMapServices in
 * Awake and withdraws in OnDestroy; the only state of its own is whether that registration
 * succeeded.
 */
#include "systems/map_services/GameMapServices.h"

#include "base/text/TranslationManager.h"
#include "definitions/driving/VehicleData.h"
#include "engine/render/Camera.h"
#include "entities/character/CharacterEntity.h"
#include "progress/map/MapManager.h"
#include "progress/save/DataHolder.h"
#include "progress/save/ProfileViews.h"
#include "progress/world/SceneLoaderManager.h"
#include "systems/camera/CameraController.h"
#include "systems/economy/EconomyManager.h"
#include "systems/map_services/BigMapScreen.h"
#include "systems/player/PlayerManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/framework/InterfaceManager.h"
#include "ui/framework/NotificationUi.h"
#include "ui/framework/OverlayScreen.h"
#include "ui/framework/ScreenInstances.h"
#include "ui/input/PlayerInputManager.h"
#include "ui/player/IPlayerManager.h"

namespace GameAssets::Scripts::Map {

namespace {

// These three return null while the manager does not exist, so callers test the pointer before
// using it and must not store it.
Managers::PlayerManager* Player() { return Managers::PlayerManager::Instance(); }
Economy::EconomyManager* Economy() { return Economy::EconomyManager::Instance(); }
Input::PlayerInputManager* InputManager() { return Input::PlayerInputManager::Instance(); }

// Null has two causes here, no camera controller or a controller whose camera reference is empty;
// callers need only the one null test.
Engine::Camera* GameplayCamera() {
  Cameras::CameraController* controller = Cameras::CameraController::Instance();
  return controller ? controller->gameCamera.Get() : nullptr;
}

// Only the turn about the vertical axis is kept. Pitch and roll are dropped, so a car tilted on a
// slope still gives a plain heading for its map marker.
MapPose PoseOf(const Engine::Transform& at) { return {at.Position(), at.EulerAngles().y}; }

}  // namespace

// The world-map screen button opens and closes the big map.
void GameMapServices::Awake() {
  // The result is kept because OnDestroy depends on it. An instance that was refused stops here
  // and leaves the world-map screen entry alone.
  registered_ = GetWorld().RegisterSingle<IMapServices>(this);
  if (!registered_) return;
  Interface::ScreenInstances::Of(GetWorld())
      .Register(Interface::ScreenType::WorldMap, {[] {
                                                    // The map manager is looked up when the callback
                                                    // runs, not when it is registered. The callbacks
                                                    // capture nothing, so they hold no pointer to this
                                                    // object or to a map manager that has since gone.
                                                    if (MapManager* map = MapManager::Instance()) map->OpenBigMap();
                                                  },
                                                  [] {
                                                    if (MapManager* map = MapManager::Instance()) map->CloseBigMap();
                                                  }});
}

void GameMapServices::OnDestroy() {
  // Only the instance that registered may undo it; otherwise destroying a refused one would remove
  // the world-map entry that belongs to another.
  if (!registered_) return;
  GetWorld().UnregisterSingle<IMapServices>(this);
  Interface::ScreenInstances::Of(GetWorld()).Unregister(Interface::ScreenType::WorldMap);
}

// Null both without a player manager and while the manager has no character; the pose, death, HP
// and MP queries all go through this one test.
Varkendel::CharacterEntity* GameMapServices::Character() const {
  const Managers::PlayerManager* player = Player();
  return player ? player->PlayerCharacter() : nullptr;
}

// An empty result means there is no character, which a zero pose could not say, since that is also
// a real place on the map.
std::optional<MapPose> GameMapServices::CharacterPose() const {
  const Varkendel::CharacterEntity* character = Character();
  if (!character) return std::nullopt;
  return PoseOf(character->GetTransform());
}

// False also when there is no character, so it does not prove that a living one exists;
// CharacterPose tells the two apart.
bool GameMapServices::CharacterDead() const {
  const Varkendel::CharacterEntity* character = Character();
  return character && character->IsDead();
}

bool GameMapServices::CharacterInVehicle() const {
  const Managers::PlayerManager* player = Player();
  return player && player->RidesVehicle();
}

// Without a character this reads 0 while CharacterDead answers false, so 0 HP alone must not be
// taken for death.
float GameMapServices::CharacterHp() const {
  const Varkendel::CharacterEntity* character = Character();
  return character ? static_cast<float>(character->CurrentHp()) : 0.0f;
}

float GameMapServices::CharacterMp() const {
  const Varkendel::CharacterEntity* character = Character();
  return character ? static_cast<float>(character->CurrentMp()) : 0.0f;
}

std::optional<MapPose> GameMapServices::CarPose() const {
  const Managers::PlayerManager* player = Player();
  // Covers a missing manager and a manager with no current vehicle in one pointer, so the single
  // test below handles both.
  const auto* car = player ? player->currentVehicleHandler.Get() : nullptr;
  if (!car) return std::nullopt;
  return PoseOf(car->GetTransform());
}

float GameMapServices::CurrentFuel() const {
  const Managers::PlayerManager* player = Player();
  return player ? player->currentFuel : 0.0f;
}

float GameMapServices::CurrentCondition() const {
  const Managers::PlayerManager* player = Player();
  return player ? static_cast<float>(player->currentDamage) : 0.0f;
}

// Any player of this process (the player manager, or the headless race's player) names the car.
const Data::VehicleData* GameMapServices::CurrentVehicleData() const {
  const Managers::IPlayerManager* player = Managers::IPlayerManager::Instance();
  return player ? player->CurrentVehicleData() : nullptr;
}

// A default position comes back both when there is no player manager and when the manager has no
// spawn point to offer; the caller cannot tell these cases apart.
Data::WorldPosition GameMapServices::CurrentCharacterSpawnPoint() const {
  const Managers::PlayerManager* player = Player();
  if (!player) return {};
  return player->CurrentCharacterSpawnPoint().value_or(Data::WorldPosition{});
}

// Nothing reports whether the move took place: without a player manager the request is simply
// dropped.
void GameMapServices::Teleport(const Data::WorldPosition& character, const Data::WorldPosition& vehicle) {
  if (Managers::PlayerManager* player = Player()) player->Teleport(character, vehicle);
}

// The index counts within its kind: Race with 3 asks GetRaceData(3), while Parking with 3 asks
// GetParkingData(3). Callers must handle null, which is the answer when no data holder exists.
Progress::RuntimeEventData* GameMapServices::RuntimeRecord(MapRecordKind kind, int32_t index) {
  Progress::DataHolder* data = Progress::DataHolder::Instance();
  if (!data) return nullptr;
  switch (kind) {
    case MapRecordKind::Property: return data->GetPropertyData(index);
    case MapRecordKind::Race: return data->GetRaceData(index);
    case MapRecordKind::Parking: return data->GetParkingData(index);
    case MapRecordKind::FuelStation: return data->GetFuelStationData(index);
    case MapRecordKind::ServiceStation: return data->GetServiceStationData(index);
    case MapRecordKind::Hospital: return data->GetHospitalData(index);
    case MapRecordKind::VehicleSales: return data->GetVehicleSalesData(index);
  }
  // Reached only by a value outside the listed kinds. Leaving out a default case lets compilers
  // warn when a new kind is added without its getter.
  return nullptr;
}

void GameMapServices::SetActiveLocation(int32_t vehicleIndex, int32_t locationIndex) {
  if (Progress::DataHolder* data = Progress::DataHolder::Instance())
    data->SetActiveLocation(vehicleIndex, locationIndex);
}

void GameMapServices::SaveData() {
  if (Progress::DataHolder* data = Progress::DataHolder::Instance()) data->SaveData();
}

// The four club methods fall back to the base value they were given, not to 0. With no economy
// manager a base index of 4 stays 4, so the result still points at the record the caller started
// from.
int32_t GameMapServices::ClubRaceIndex(Data::RacingClubType club, int32_t baseIndex) const {
  const Economy::EconomyManager* economy = Economy();
  return economy ? economy->ClubRaceIndex(club, baseIndex) : baseIndex;
}

int32_t GameMapServices::ClubParkingIndex(Data::RacingClubType club, int32_t baseIndex) const {
  const Economy::EconomyManager* economy = Economy();
  return economy ? economy->ClubParkingIndex(club, baseIndex) : baseIndex;
}

// Levels follow the same rule: a base level of 2 stays 2 when no economy manager can adjust it for
// the club.
int32_t GameMapServices::ClubRaceLevel(Data::RacingClubType club, int32_t baseLevel) const {
  const Economy::EconomyManager* economy = Economy();
  return economy ? economy->ClubRaceLevel(club, baseLevel) : baseLevel;
}

int32_t GameMapServices::ClubParkingLevel(Data::RacingClubType club, int32_t baseLevel) const {
  const Economy::EconomyManager* economy = Economy();
  return economy ? economy->ClubParkingLevel(club, baseLevel) : baseLevel;
}

// From here on a missing economy manager gives 0 for prices, prizes and levels. A 0 can therefore
// mean that no price is known, and should not by itself be read as free.
int32_t GameMapServices::RaceUnlockPrice(Data::EventPriceTier tier, Data::RacingClubType club) const {
  const Economy::EconomyManager* economy = Economy();
  return economy ? economy->Prices().RaceUnlockPrice(tier, club) : 0;
}

int32_t GameMapServices::ParkingUnlockPrice(Data::EventPriceTier tier, Data::RacingClubType club) const {
  const Economy::EconomyManager* economy = Economy();
  return economy ? economy->Prices().ParkingUnlockPrice(tier, club) : 0;
}

// The finishing position selects the prize along with the tier and club; the unlock prices above
// depend on the last two alone.
int32_t GameMapServices::RaceEventPrize(Data::EventPositionType position, Data::EventPriceTier tier,
                                        Data::RacingClubType club) const {
  const Economy::EconomyManager* economy = Economy();
  return economy ? economy->Prices().RaceEventPrize(position, tier, club) : 0;
}

int32_t GameMapServices::ParkingEventPrize(Data::EventPositionType position, Data::EventPriceTier tier,
                                           Data::RacingClubType club) const {
  const Economy::EconomyManager* economy = Economy();
  return economy ? economy->Prices().ParkingEventPrize(position, tier, club) : 0;
}

int32_t GameMapServices::PropertyBaseLevel(Data::PropertyClassType propertyClass) const {
  const Economy::EconomyManager* economy = Economy();
  return economy ? economy->Prices().PropertyBaseLevel(propertyClass) : 0;
}

int32_t GameMapServices::PropertyEnergyRecoveryPerSecond(int32_t level) const {
  const Economy::EconomyManager* economy = Economy();
  return economy ? economy->Prices().PropertyEnergyRecoveryPerSecond(level) : 0;
}

int32_t GameMapServices::PropertyPrice(Data::PropertyPriceTier tier) const {
  const Economy::EconomyManager* economy = Economy();
  return economy ? economy->Prices().PropertyPrice(tier) : 0;
}

int32_t GameMapServices::RaceEnergyPrice(Data::EnergyPriceTier tier) const {
  const Economy::EconomyManager* economy = Economy();
  return economy ? economy->Prices().RaceEnergyPrice(tier) : 0;
}

// With no economy manager the rate is 0, so a trip of 500 m works out at 500 * 0 = 0 fuel.
// DeductFuel still refuses in that case, even for a value of 0.
float GameMapServices::FuelPerMeterFastTravel() const {
  const Economy::EconomyManager* economy = Economy();
  return economy ? economy->FuelPerMeterFastTravel() : 0.0f;
}

// True only when an economy manager exists and accepted the payment. Test the result before
// granting what the fuel pays for.
bool GameMapServices::DeductFuel(float value) {
  Economy::EconomyManager* economy = Economy();
  return economy && economy->DeductFuel(value);
}

// Without an interface manager nothing can have stopped time through it, so the answer is false.
bool GameMapServices::TimePaused() const {
  const Interface::InterfaceManager* screens = Interface::InterfaceManager::Instance();
  return screens && screens->timePaused;
}

bool GameMapServices::InGamePlay() const {
  const Managers::SceneLoaderManager* scenes = Managers::SceneLoaderManager::Instance();
  return scenes && scenes->currentActiveScene == Managers::ActiveScene::GamePlay;
}

// The screen is searched for from the map manager's object, not from this one, so it must be in
// that object's hierarchy to be found.
BigMapScreen* GameMapServices::Screen() const {
  MapManager* map = MapManager::Instance();
  return map ? map->GetGameObject().GetComponentInChildren<BigMapScreen>(true) : nullptr;
}

void GameMapServices::ShowBigMapScreen(bool show) {
  BigMapScreen* screen = Screen();
  if (!screen) return;
  if (show) screen->Show();
  else screen->Hide();
}

void GameMapServices::FadeOut() {
  if (Interface::OverlayScreen* overlay = Interface::OverlayScreen::Instance()) overlay->FadeOut();
}

// The audio manager is looked up for this object's world, unlike the managers above, whose
// Instance takes no world. A sound value with no case plays nothing.
void GameMapServices::PlaySound(MapSound sound) {
  Audio::AudioManager* audio = Audio::AudioManager::Instance(GetWorld());
  if (!audio) return;
  switch (sound) {
    case MapSound::Click: audio->PlayClickSound(); return;
    case MapSound::Success: audio->PlaySuccessSound(); return;
    case MapSound::Failed: audio->PlayFailedSound(); return;
    case MapSound::OpenWindow: audio->PlayOpenWindowSound(); return;
    case MapSound::EngineStart: audio->PlayEngineStartSound(); return;
  }
}

void GameMapServices::ClearNotifications() {
  if (Interface::NotificationUi* toasts = Interface::NotificationUi::Instance()) toasts->ClearNotifications();
}

// Needs both the input manager and the screen, because the button to select is a reference held by
// the screen.
void GameMapServices::SelectBigMapFirstButton() {
  Input::PlayerInputManager* input = InputManager();
  const BigMapScreen* screen = Screen();
  if (input && screen) input->SetNewSelection(screen->firstButtonSelection.Get());
}

// Comes from the world's registry, so it is null until some object has registered itself there as
// the progress view.
Progress::IProgressView* GameMapServices::ProgressView() const { return GetWorld().Single<Progress::IProgressView>(); }

// The two score methods below only read the last count. Call this first when the points may have
// changed.
void GameMapServices::CalculateProgress() {
  if (Progress::IProgressView* progress = ProgressView()) progress->CalculateProgress();
}

namespace {

// The order matters: the points held now come first, the maximum second.
MapRacingScore ScoreOf(const Progress::TotalProgressCount& count) { return {count.currentWp, count.max1StWp}; }

}  // namespace

// Without a progress view the maximum is 0 as well, so a caller that divides the two must allow
// for that.
MapRacingScore GameMapServices::TotalRacingScore() {
  const Progress::IProgressView* progress = ProgressView();
  return progress ? ScoreOf(progress->TotalRacingScore()) : MapRacingScore{};
}

MapRacingScore GameMapServices::ClubRacingScore(Data::RacingClubType club) {
  const Progress::IProgressView* progress = ProgressView();
  return progress ? ScoreOf(progress->ClubRacingScore(club)) : MapRacingScore{};
}

// The labels are read from static strings on each call and returned as copies, so a text replaced
// later shows up on the next call.
std::string GameMapServices::RaceLabel() const { return Interface::TranslationManager::raceLabel; }
std::string GameMapServices::ParkingLabel() const { return Interface::TranslationManager::parkingLabel; }
std::string GameMapServices::PropertyLabel() const { return Interface::TranslationManager::propertyLabel; }

bool GameMapServices::ZoomInHeld() const {
  const Input::PlayerInputManager* input = InputManager();
  return input && input->State().zoomingIn;
}

bool GameMapServices::ZoomOutHeld() const {
  const Input::PlayerInputManager* input = InputManager();
  return input && input->State().zoomingOut;
}

// A missing input manager gives a default vector, so callers need no separate test for it.
Engine::Vector2 GameMapServices::ScrollDelta() const {
  const Input::PlayerInputManager* input = InputManager();
  return input ? input->State().scrollDelta : Engine::Vector2();
}

Engine::Vector2 GameMapServices::ViewDelta() const {
  const Input::PlayerInputManager* input = InputManager();
  return input ? input->ViewDelta() : Engine::Vector2();
}

MapControllerKind GameMapServices::ControllerKind() const {
  const Input::PlayerInputManager* input = InputManager();
  if (!input) return MapControllerKind::Touch;
  switch (input->currentControllerType) {
    case Engine::ControllerKind::Mouse: return MapControllerKind::Mouse;
    case Engine::ControllerKind::Joystick: return MapControllerKind::Gamepad;
    // Any other kind of controller is treated as touch, the same answer as with no input manager.
    default: return MapControllerKind::Touch;
  }
}

bool GameMapServices::LeftMouseHeld() const {
  const Input::PlayerInputManager* input = InputManager();
  return input && input->LeftMouseButton();
}

bool GameMapServices::HasGameplayCamera() const { return Cameras::CameraController::Instance() != nullptr; }

// Empty when there is no camera, so a caller cannot mistake that case for a point at the screen's
// origin.
std::optional<Engine::Vector3> GameMapServices::WorldToScreenPoint(const Engine::Vector3& point) const {
  const Engine::Camera* camera = GameplayCamera();
  if (!camera) return std::nullopt;
  return camera->WorldToScreenPoint(point);
}

// The size is the gameplay camera's, in pixels, and so matches the camera used by
// WorldToScreenPoint.
Engine::Vector2 GameMapServices::ScreenSize() const {
  const Engine::Camera* camera = GameplayCamera();
  if (!camera) return {};
  return {camera->PixelWidth(), camera->PixelHeight()};
}

}  // namespace GameAssets::Scripts::Map
