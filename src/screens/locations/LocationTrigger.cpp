/*
 * Turns physics contacts into single entries per body and lets the player's car set off what the
 * location offers. OnTriggerEnter and OnTriggerExit keep the colliders inside each body's list,
 * and only the first one reaches Enter. Enter picks the parking event, the race or the place by
 * the type of its data record. Events end in EventTail, which stops the car and saves; places go
 * through Discover, which unlocks them, refreshes the map and saves.
 */
#include "screens/locations/LocationTrigger.h"

#include <algorithm>

#include "definitions/driving/FuelStationData.h"
#include "definitions/driving/HospitalData.h"
#include "definitions/driving/LocationData.h"
#include "definitions/driving/ParkingData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/ServiceStationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/VehicleSalesData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "progress/events_api/EventController.h"
#include "progress/map/LocationHolder.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "screens/menus/RefuelVehicleScreen.h"
#include "screens/menus/RepairVehicleScreen.h"
#include "screens/service/MedicalEvacuationScreen.h"
#include "systems/events/VehicleEventScreen.h"
#include "ui/framework/NotificationUi.h"
#include "ui/player/IServicePlayer.h"

namespace GameAssets::Scripts::Locations {

namespace {

using Interface::IServicePlayer;

const Engine::Logger& TriggerLog() {
  static const Engine::Logger log{"LocationTrigger"};
  return log;
}

// The registry's holder of the location, without the registry's own line for a missing one.
const Map::LocationHolder* RuntimeHolder(const Managers::LocationsManager* locations, int32_t index) {
  if (!locations) return nullptr;
  // Empty references and holders without data are skipped; the first holder with a matching
  // entityIndex wins.
  for (const auto& ref : locations->runtimeLocationsData) {
    const Map::LocationHolder* holder = ref.Get();
    if (holder && holder->locationData && holder->locationData->entityIndex == index) return holder;
  }
  return nullptr;
}

// The object that stands for what entered: the body a collider belongs to, else the collider's own.
const Engine::GameObject& Entrant(const Engine::Collider& other) {
  if (const Engine::Rigidbody* body = other.AttachedRigidbody()) return body->GetGameObject();
  return other.GetGameObject();
}

bool IsPlayerCar(const Engine::Collider& other) {
  // Either tag is enough: the collider's own object or the body it is attached to.
  return other.GetGameObject().CompareTag(LocationTrigger::kPlayerVehicleTag) ||
         Entrant(other).CompareTag(LocationTrigger::kPlayerVehicleTag);
}

void Show(Interface::ScreenBase* screen) {
  if (screen) screen->Show();
}

}  // namespace

void LocationTrigger::Awake() {
  if (auto* volume = GetGameObject().GetComponent<Engine::Collider>()) volume->SetIsTrigger(true);
}

void LocationTrigger::OnTriggerEnter(Engine::Collider& other) {
  const int32_t body = Entrant(other).InstanceId();
  std::vector<Engine::Ref<Engine::Collider>>& colliders = inside_[body];
  // Stale colliders have to go before the empty test below. Say a car has two colliders inside,
  // one is switched off and the other leaves: the list still holds the first. At the next entry it
  // is removed here, the list is empty, and the entry counts as a new one.
  std::erase_if(colliders, [body](const Engine::Ref<Engine::Collider>& ref) {
    const Engine::Collider* collider = ref.Get();
    return !collider || !collider->IsActiveAndEnabled() || Entrant(*collider).InstanceId() != body;
  });
  // A collider reported again without an exit in between counts once.
  const bool counted = std::any_of(colliders.begin(), colliders.end(),
                                   [&other](const Engine::Ref<Engine::Collider>& ref) { return ref.Get() == &other; });
  if (counted) return;
  // With two colliders entering in turn, the first finds the list empty and calls Enter; the
  // second finds one element and is only recorded.
  const bool first = colliders.empty();
  colliders.emplace_back(&other);
  if (first) Enter(other);  // otherwise another collider of the body is already inside
}

void LocationTrigger::OnTriggerExit(Engine::Collider& other) {
  const auto it = inside_.find(Entrant(other).InstanceId());
  if (it == inside_.end()) return;
  std::vector<Engine::Ref<Engine::Collider>>& colliders = it->second;
  const auto found = std::find_if(colliders.begin(), colliders.end(),
                                  [&other](const Engine::Ref<Engine::Collider>& ref) { return ref.Get() == &other; });
  if (found != colliders.end()) colliders.erase(found);
  // Dropping the empty list keeps the map from collecting the ids of bodies that have left.
  if (colliders.empty()) inside_.erase(it);
}

void LocationTrigger::Enter(Engine::Collider& other) {
  IServicePlayer* player = IServicePlayer::Instance();
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  // An entry turned away here or below is not tried again while the body stays inside, since
  // OnTriggerEnter calls Enter for its first collider only. The car has to leave and come back.
  if (!player || !player->CurrentVehicleData() || !player->HasVehicleHandler()) return;
  if (locations && (locations->currentRacingEvent || locations->currentParkingEvent)) return;
  const bool drivenIn = IsPlayerCar(other) && player->Driving();
  Interface::VehicleEventScreen* eventScreen = Interface::VehicleEventScreen::Instance();

  Racing::EventController* parking = eventController.Get();
  // A parking event takes precedence: once the controller holds one, eventData is not looked at,
  // even if the entry is not a drive-in.
  if (parking && dynamic_cast<Data::ParkingData*>(parking->eventData)) {
    if (!drivenIn) return;
    if (eventScreen) StartCoroutine(eventScreen->ShowVehicleEventScreen(parking->eventData, parking));
    // Runs right after the coroutine is started and does not wait for it to finish.
    EventTail(*parking->eventData);
    return;
  }

  Data::LocationData* location = eventData;
  if (!location || !drivenIn) return;
  // Races return before the registry lookup, so they need no holder there.
  if (auto* race = dynamic_cast<Data::RaceData*>(location)) {
    if (eventScreen) StartCoroutine(eventScreen->ShowVehicleEventScreen(race, nullptr));
    EventTail(*location);
    return;
  }
  const bool fuel = dynamic_cast<Data::FuelStationData*>(location) != nullptr;
  const bool service = dynamic_cast<Data::ServiceStationData*>(location) != nullptr;
  const bool hospital = dynamic_cast<Data::HospitalData*>(location) != nullptr;
  const bool dealer = dynamic_cast<Data::VehicleSalesData*>(location) != nullptr;
  // Other kinds leave before the lookup, so they never cause the missing-holder error.
  if (!fuel && !service && !hospital && !dealer) return;
  const Map::LocationHolder* runtime = RuntimeHolder(locations, location->entityIndex);
  if (!runtime) {
    // A place the map does not hold could be neither shown as discovered nor saved as such.
    if (!missingHolderLogged_)
      TriggerLog().Error("'" + GetGameObject().Name() + "': the locations registry holds no location " +
                         std::to_string(location->entityIndex) + "; the trigger does nothing");
    // Kept per trigger, so a car driving in ten times leaves one error line, not ten.
    missingHolderLogged_ = true;
    return;
  }
  // Stop comes before Discover so that the save made there already includes the active location. A
  // dealer, or a hospital while the character is not hurt, matches no branch: it is discovered,
  // but no screen opens and the player keeps control of the car.
  if (fuel) {
    Show(Interface::RefuelVehicleScreen::Instance());
    Stop(*location);
  } else if (service) {
    Show(Interface::RepairVehicleScreen::Instance());
    Stop(*location);
  } else if (hospital && player->CharacterHurt()) {
    Show(Interface::MedicalEvacuationScreen::Instance());
    Stop(*location);
  }
  Discover(*location, *runtime);
}

void LocationTrigger::Stop(const Data::LocationData& location) {
  IServicePlayer* player = IServicePlayer::Instance();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  if (!player) return;
  // The active location is stored per car, under the car's entityIndex. Without a save holder this
  // is skipped, but control is still taken.
  if (const Data::VehicleData* car = player->CurrentVehicleData(); car && holder)
    holder->SetActiveLocation(car->entityIndex, location.entityIndex);
  player->EnableVehicleControl(false);
}

void LocationTrigger::EventTail(const Data::LocationData& location) {
  // The active location must be set before the save, or the saved progress would lack it.
  Stop(location);
  if (Progress::DataHolder* holder = Progress::DataHolder::Instance()) holder->SaveData();
}

void LocationTrigger::Discover(const Data::LocationData& location, const Map::LocationHolder& runtime) {
  // Asked before the unlock flag is set and the map refreshed below, so that the toast appears for
  // a place not yet discovered.
  if (!runtime.IsUnlocked()) {
    const Managers::ReferenceManager* refs = Managers::ReferenceManager::Instance();
    if (Interface::NotificationUi* toasts = Interface::NotificationUi::Instance())
      toasts->ShowNotification(false, 0, Interface::NotificationLabelType::Unlocked,
                               refs ? refs->locationIcon.key : std::string(), true);
  }
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  const int32_t index = location.entityIndex;
  if (holder) {
    // Each kind has its own unlock setter, so the type is tested again here. Setting true on a
    // later visit leaves the place unlocked.
    if (dynamic_cast<const Data::FuelStationData*>(&location)) holder->SetFuelStationUnlocked(index, true);
    else if (dynamic_cast<const Data::ServiceStationData*>(&location)) holder->SetServiceStationUnlocked(index, true);
    else if (dynamic_cast<const Data::HospitalData*>(&location)) holder->SetHospitalUnlocked(index, true);
    else if (dynamic_cast<const Data::VehicleSalesData*>(&location)) holder->SetVehicleSalesUnlocked(index, true);
  }
  // The refresh follows the unlock so that the map data is updated with the new flag already set.
  if (Managers::LocationsManager* locations = Managers::LocationsManager::Instance()) locations->UpdateMapData();
  if (holder) holder->SaveData();
}

}  // namespace GameAssets::Scripts::Locations
