/*
 * Runs the big map's focus requests as coroutines: each public method starts a routine that sets a
 * follow flag on the main map controller, waits in real time and clears the flag again. The
 * routines give up at once when there is no main view. They share that controller, and the house
 * request also writes selectedHolder, which other map code reads as the selection target.
 */
#include "progress/map/IMapServices.h"
#include "progress/map/LocationsManager.h"
#include "progress/map/MapIcon.h"
#include "progress/map/MapManager.h"

// The big map's timed focus requests: each holds its view on a target for `FocusTimer` seconds
// of real time (they run while game time is paused) and clears only its own flag.
namespace GameAssets::Scripts::Map {

namespace {

void Raise(const Engine::Ref<Engine::GameObject>& object) {
  if (Engine::GameObject* go = object.Get()) go->GetTransform().SetAsLastSibling();
}

void RaiseMainIcon(const Engine::Ref<LocationHolder>& holder) {
  if (LocationHolder* h = holder.Get())
    if (MapIcon* icon = h->mainMapIcon.Get()) icon->GetTransform().SetAsLastSibling();
}

}  // namespace

void MapManager::FocusOnPlayer() { StartCoroutine(FocusOnPlayerRoutine()); }
void MapManager::FocusOnVehicle() { StartCoroutine(FocusOnVehicleRoutine()); }
void MapManager::FocusOnHouse() { StartCoroutine(FocusOnHouseRoutine()); }

void MapManager::FocusOnMarker() {
  LocationHolder* marker = markerHolder.Get();
  // A marker that is inactive, itself or through a parent, counts as not placed: the request ends
  // with the failure sound and no follow flag is set.
  if (!marker || !marker->GetGameObject().ActiveInHierarchy()) {
    if (IMapServices* services = IMapServices::Instance()) services->PlaySound(MapSound::Failed);
    return;
  }
  StartCoroutine(FocusOnMarkerRoutine());
}

Engine::Routine MapManager::FocusOnPlayerRoutine() {
  MapController* view = mainMapController.Get();
  if (!view) co_return;
  // The order matters: the object raised second ends up last among its siblings, here the player,
  // and in the vehicle routine the vehicle.
  Raise(view->vehicle);
  Raise(view->player);
  view->forceFollowPlayer = true;
  co_await Engine::WaitForSecondsRealtime(FocusTimer);
  view->forceFollowPlayer = false;
  // Raised again because another focus request may have reordered the two during the wait.
  Raise(view->vehicle);
  Raise(view->player);
}

Engine::Routine MapManager::FocusOnVehicleRoutine() {
  MapController* view = mainMapController.Get();
  if (!view) co_return;
  Raise(view->player);
  Raise(view->vehicle);
  view->forceFollowVehicle = true;
  co_await Engine::WaitForSecondsRealtime(FocusTimer);
  view->forceFollowVehicle = false;
  Raise(view->player);
  Raise(view->vehicle);
}

Engine::Routine MapManager::FocusOnHouseRoutine() {
  MapController* view = mainMapController.Get();
  if (!view) co_return;
  Engine::Vector3 from = savedPosition.position;
  if (const IMapServices* services = IMapServices::Instance())
    if (auto pose = services->CharacterPose()) from = pose->position;
  Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  // The target is stored before the flag is set, and it stays stored after the flag is cleared. It
  // is null when there is no locations manager.
  selectedHolder = locations ? locations->GetClosestHouse(from) : nullptr;
  view->forceFollowSelected = true;
  co_await Engine::WaitForSecondsRealtime(FocusTimer);
  view->forceFollowSelected = false;
}

Engine::Routine MapManager::FocusOnMarkerRoutine() {
  MapController* view = mainMapController.Get();
  if (!view) co_return;
  RaiseMainIcon(markerHolder);
  view->forceFollowMarker = true;
  co_await Engine::WaitForSecondsRealtime(FocusTimer);
  view->forceFollowMarker = false;
  RaiseMainIcon(markerHolder);
}

}  // namespace GameAssets::Scripts::Map
