/*
 * Runs a timed parking task through preview, countdown, driving and result. Preview poses the car
 * and subscribes to its collisions, Initialize starts the countdown routine, and that routine
 * stamps the start time and calls EventStart, which raises canGo. While canGo holds, Tick polls
 * the bay, advances the clock and reports changes, until full accuracy leads to EventComplete and,
 * after a delay, to settlement and the result screen. eventStarted covers countdown and driving,
 * canGo the driving alone; Reset lowers both and stops the routines.
 */
#include "systems/events/ParkingEvent.h"

#include <optional>

#include "definitions/driving/ParkingData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/vehicle/VehicleController.h"
#include "progress/map/LocationsManager.h"
#include "systems/autopilot/IRaceServices.h"
#include "systems/economy/EconomyManager.h"
#include "systems/events/EventSettlement.h"
#include "systems/events/EventSteps.h"
#include "systems/events/ParkingTarget.h"
#include "systems/events/RaceInformationHud.h"
#include "systems/events/VehicleEventScreen.h"
#include "systems/vehicles/ICarPlayerManager.h"
#include "systems/vehicles/VehicleCustomization.h"
#include "systems/vehicles/VehicleHandler.h"
#include "ui/audio/IAudioManager.h"

namespace GameAssets::Scripts::Racing {

namespace {

bool IsCurrentParking() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  return locations && locations->currentParkingEvent;
}

int32_t StartCounter() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  // Without a locations manager the countdown falls back to 5 steps.
  return locations ? locations->vehicleEventStartCounter : 5;
}

float GameTime() { return static_cast<float>(Engine::Time::CurrentTime()); }

void SetActive(const Engine::Ref<ParkingTarget>& target, bool active) {
  if (ParkingTarget* t = target.Get()) t->GetGameObject().SetActive(active);
}

}  // namespace

void ParkingEvent::Awake() {
  SetActive(parkingTarget, false);
  if (Engine::Transform* start = spawnPoint.Get()) start->GetGameObject().SetActive(false);
  // The cast gives null when the event carries no data or data of another kind; GetPlayerPosition
  // then works from a base time of 0.
  _parkingData = dynamic_cast<const Data::ParkingData*>(eventData);
}

void ParkingEvent::Preview() {
  // A preview during the countdown or the drive would teleport the car and turn its controls off,
  // so it is refused in both states.
  if (eventStarted || canGo) return;
  // Places run from 1 to 4, so 0 matches none of them and the first Tick that gets this far
  // reports the place. Accuracy starts at 0 as well, but 0 is a real reading, so its event fires
  // once the value leaves 0.
  _previousPosition = 0;
  _previousAccuracy = 0;
  canGo = false;
  SetActive(parkingTarget, true);
  if (const Engine::Transform* start = spawnPoint.Get()) EventSteps::FastVehicleTeleport(*start);
  if (Vehicles::VehicleHandler* car = EventSteps::PlayerCar()) {
    car->EnableVehicleControl(false, false, false);
    if (Engine::VehicleController* controller = car->carController.Get()) controller->ResetNitro();
    // Dropping the earlier subscription first keeps a repeated preview from leaving two listeners,
    // which would charge each collision twice.
    Unsubscribe();
    if (Vehicles::VehicleCustomization* looks = car->vehicleCustomization.Get()) {
      collisionListener_ =
          looks->onPlayerVehicleCollision.Add([this](float damage) { OnPlayerVehicleCollision(damage); });
      // The source is remembered with the listener id because the player's current car may be a
      // different one by the time Unsubscribe runs.
      collisionSource_ = looks;
    }
  }
  if (RaceInformationHud* hud = RaceInformationHud::Instance()) hud->ShowRaceInfoHud(true, this);
  EventSteps::SetPreview(previewCameraTarget.Get(), previewDistance);
  if (IEventPhotoMode* photo = IEventPhotoMode::Instance()) photo->Show();
  onPreview.Invoke();
}

void ParkingEvent::ResetPreviewMode() { EventSteps::SetPreview(nullptr, 0); }

void ParkingEvent::Initialize() {
  if (eventStarted || canGo) return;
  // Raised before the routine starts, since its loop runs only while eventStarted is true; it also
  // turns away a second Initialize during the countdown.
  eventStarted = true;
  ResetPreviewMode();
  StartCoroutine(StartEventCounter());
  if (Economy::EconomyManager* economy = Economy::EconomyManager::Instance())
    economy->Events().LevelStartEvent(eventData ? eventData->eventLevel : 0, "parking");
}

// Announces the steps one second apart, then starts the clock and the drive. With a counter of 3
// it sends (1, 3), (2, 3) and (3, 3), and the start sound follows at about three seconds.
// EventStart may decline when no parking event is current; canGo then stays false and the loop
// counts down again until it succeeds or eventStarted falls.
Engine::Routine ParkingEvent::StartEventCounter() {
  const int32_t n = StartCounter();
  onResetCount.Invoke();
  while (!canGo && eventStarted) {
    for (int32_t count = 1; count <= n; ++count) {
      onInitialCounting.Invoke(count, n);
      if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayRaceCountdownSound();
      co_await Engine::WaitForSeconds(1.0f);
    }
    if (Audio::IAudioManager* audio = Audio::IAudioManager::Instance()) audio->PlayRaceStartSound();
    // Stamped before EventStart raises canGo, because Tick measures from this value as soon as
    // canGo is true.
    eventStartTime = GameTime();
    EventStart();
    onRaceStart.Invoke();
    co_await Engine::WaitForSeconds(1.0f);
    onResetCount.Invoke();
    co_await Engine::WaitForNextFrame{};
  }
}

void ParkingEvent::EventStart() {
  if (canGo || !IsCurrentParking()) return;
  canGo = true;
  EventSteps::ChangeCamera(CameraMode::Tps);
  if (Vehicles::VehicleHandler* car = EventSteps::PlayerCar()) car->EnableVehicleControl(true, true, false);
}

void ParkingEvent::Tick() {
  if (!canGo) return;
  ParkingTarget* target = parkingTarget.Get();
  // A missing bay reads as 0 percent, so the event cannot finish without one.
  parkingAccuracy = target ? target->ParkingAccuracyPercent() : 0;
  if (parkingAccuracy >= 100) {
    EventComplete();
    // Returning here leaves eventTimer at its last measured value. EventComplete zeroes
    // eventStartTime, so measuring after it would give the whole game time.
    return;
  }
  eventTimer = GameTime() - eventStartTime;
  eventPosition = GetPlayerPosition();
  if (eventPosition != _previousPosition) {
    _previousPosition = eventPosition;
    onPlayerPositionChange.Invoke(eventPosition, 0);
  }
  if (parkingAccuracy != _previousAccuracy) {
    _previousAccuracy = parkingAccuracy;
    onAccuracyChanged.Invoke(parkingAccuracy);
  }
  const Vehicles::VehicleHandler* car = EventSteps::PlayerCar();
  const Engine::Transform* area = resetPoint.Get();
  // Exactly resetDistance away still counts as inside. Without a car or a reset point there is no
  // area to enforce.
  if (!car || !area || Engine::Vector3::Distance(car->GetTransform().Position(), area->Position()) <= resetDistance)
    return;
  // The player manager's car reset puts the car on this event's start pose while it runs.
  if (Managers::ICarPlayerManager* players = Managers::ICarPlayerManager::Instance()) players->ResetCarPosition();
  else if (const Engine::Transform* start = spawnPoint.Get()) EventSteps::FastVehicleTeleport(*start);
}

// Compares the clock with three rising limits, each of them inclusive. Without an economy manager
// and with a base of 30 the limits are 30, 34 and 40 seconds: 34 gives second place, 35 third, and
// 41 falls through to 4, meaning no podium place.
int32_t ParkingEvent::GetPlayerPosition() const {
  const auto base = static_cast<float>(_parkingData ? _parkingData->baseTimer : 0);
  const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  const auto target = [&](Data::EventPositionType place) {
    if (economy) return economy->Prices().ParkingEventTimer(base, place);
    switch (place) {
      case Data::EventPositionType::Position2Nd: return base + 4;
      case Data::EventPositionType::Position3Rd: return base + 10;
      default: return base;
    }
  };
  if (eventTimer <= target(Data::EventPositionType::Position1St)) return 1;
  if (eventTimer <= target(Data::EventPositionType::Position2Nd)) return 2;
  if (eventTimer <= target(Data::EventPositionType::Position3Rd)) return 3;
  return 4;
}

void ParkingEvent::OnPlayerVehicleCollision(float /*damage*/) {
  if (!canGo) return;
  const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  const float penalty = economy ? economy->ParkingColPenaltySec() : kDefaultPenalty;
  // Moving the start back lengthens the elapsed time that Tick computes. With a start at 100 and
  // the game at 120 the timer reads 20; a penalty of 3 moves the start to 97 and the timer to 23.
  eventStartTime -= penalty;
  onShowPenalty.Invoke(true, penalty);
}

void ParkingEvent::EventComplete() {
  if (!canGo || !IsCurrentParking()) return;
  // Lowering canGo first stops Tick from completing the event again on the next frame and makes
  // later collisions free of charge.
  canGo = false;
  eventStarted = false;
  // Clears the detected flags, which would otherwise still read as a full bay when the event is
  // run again.
  if (ParkingTarget* target = parkingTarget.Get()) target->ResetTrigger();
  eventStartTime = 0;
  EventSteps::BlockInput(true);
  EventSteps::ChangeCamera(CameraMode::Cinematic);
  if (Vehicles::VehicleHandler* car = EventSteps::PlayerCar()) car->EnableVehicleControl(false, false, false);
  if (RaceInformationHud* hud = RaceInformationHud::Instance()) hud->ShowEventComplete();
  StartCoroutine(ShowEventCompleteEnum());
}

Engine::Routine ParkingEvent::ShowEventCompleteEnum() {
  co_await Engine::WaitForSeconds(kResultDelay);
  // The event may have been left during the delay, in which case nothing is settled or shown.
  if (!IsCurrentParking()) co_return;
  ShowEventComplete();
}

void ParkingEvent::ShowEventComplete() {
  const std::optional<EventResult> result =
      EventSettlement::SettleCurrent(EventKind::Parking, {GetPlayerPosition(), eventTimer});
  if (Interface::VehicleEventScreen* screen = Interface::VehicleEventScreen::Instance())
    screen->ShowVehicleEventComplete(result);
}

void ParkingEvent::Unsubscribe() {
  // The reference is held as a plain Behaviour, hence the cast back. If the car's component is
  // gone there is nothing to remove from, and the id is simply forgotten.
  if (auto* looks = dynamic_cast<Vehicles::VehicleCustomization*>(collisionSource_.Get()); looks && collisionListener_)
    looks->onPlayerVehicleCollision.Remove(collisionListener_);
  collisionListener_ = 0;
  collisionSource_.Reset();
}

void ParkingEvent::Reset() {
  // Comes first so that neither a running countdown nor a waiting result view carries on into the
  // cleaned-up state.
  StopAllCoroutines();
  canGo = false;
  eventStarted = false;
  if (ParkingTarget* target = parkingTarget.Get()) target->ResetTrigger();
  eventStartTime = 0;
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  if (eventData) {
    const Data::WorldPosition& spawn = eventData->eventVehicleSpawn;
    if (Managers::IRacePlayerManager* players = Managers::IRacePlayerManager::Instance())
      players->FastVehicleTeloprt(spawn.position, spawn.rotation);
  }
  EventSteps::BlockInput(false);
  SetActive(parkingTarget, false);
  ResetPreviewMode();
  EventSteps::ChangeCamera(CameraMode::Tps);
  if (RaceInformationHud* hud = RaceInformationHud::Instance()) hud->ShowRaceInfoHud(false, this);
  Unsubscribe();
  // The current event is cleared only if it is still this one, so resetting an old event does not
  // cancel another that has taken its place.
  if (locations && locations->currentParkingEvent.Get() == this) locations->currentParkingEvent.Reset();
}

}  // namespace GameAssets::Scripts::Racing
