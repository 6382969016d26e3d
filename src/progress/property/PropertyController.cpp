/*
 * Keeps a home's ownership and furniture set, and spawns the furniture that belongs to the set.
 * Start reads both from the profile; after that the cached values are what other code sees. The
 * interior itself belongs to the VisitableEntityController on the same object, whose furniture
 * holder is used here and which asks IsPurchased before letting the player in.
 */
#include "progress/property/PropertyController.h"

#include <string>

#include "base/loaders/AddressableHolder.h"
#include "definitions/driving/PropertyCustomizationData.h"
#include "definitions/driving/PropertyData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "progress/map/LocationsManager.h"
#include "progress/property/IPropertyScreens.h"
#include "progress/property/VisitableEntity.h"
#include "progress/property/VisitableEntityController.h"
#include "progress/save/DataHolder.h"

namespace GameAssets::Scripts::Property {

namespace {

// Text for log messages that also copes with a null record; id "home" with entity index 3 gives
// 'home' (3).
std::string PropertyName(const Data::PropertyData* record) {
  return record ? "'" + record->Id() + "' (" + std::to_string(record->entityIndex) + ")" : "without a record";
}

}  // namespace

void PropertyController::Start() {
  _visitableEntityController = GetGameObject().GetComponent<VisitableEntityController>();
  SetPropertyState();
  SetPropertyCustomizationState();
}

void PropertyController::SetPropertyState() {
  if (!propertyData) {
    owned = false;
    return;
  }
  // Decided before the profile is asked, so a free home is owned even when there is no DataHolder.
  if (propertyData->propertyPriceTier == Data::PropertyPriceTier::Free) {
    owned = true;
    return;
  }
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  // Without a profile a priced home counts as not owned.
  owned = holder && holder->GetPropertyUnlocked(propertyData->entityIndex);
}

void PropertyController::SetPropertyCustomizationState() {
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  if (!locations || !holder || !propertyData) return;
  const int32_t stored = holder->GetPropertyCustomizationActive(propertyData->entityIndex);
  currentCustomization = locations->GetPropertyCustomizationByIndex(stored);
  if (currentCustomization) return;
  // A set that is no longer shipped must not leave the home without furniture or level.
  Engine::Log::Error("PropertyController: property " + PropertyName(propertyData) + " names furniture set " +
                     std::to_string(stored) + ", which does not exist; the default furniture is used");
  currentCustomization = locations->defaultCustomization;
}

bool PropertyController::IsPurchased() {
  // Answers from the cached flag, so a change in the profile counts only after SetPropertyState
  // has run again.
  if (owned) return true;
  if (IPropertyPurchaseOffer* offer = IPropertyPurchaseOffer::Instance()) offer->OpenPropertyPurchaseScreen(*this);
  // While this is set, the interior controller refuses entry without asking again, so the offer
  // does not reopen at each poll. It clears the flag once the player is far enough away.
  purchasePending = true;
  return false;
}

void PropertyController::ApplyPropertyCustomizationLevel(Data::PropertyCustomizationData* data) {
  currentCustomization = data;
  const VisitableEntityController* interior = _visitableEntityController.Get();
  const VisitableEntity* entity = interior ? interior->visitableEntity.Get() : nullptr;
  // With no interior spawned the set is only remembered; SpawnEntity asks for its furniture when
  // the interior next loads.
  if (entity && entity->customizationSpawnPoint) SpawnCurrentCustomization(*entity->customizationSpawnPoint);
}

void PropertyController::SpawnCurrentCustomization(Engine::Transform& position) {
  StartCoroutine(SpawnCurrentCustomizationEnum(&position));
}

const Engine::AssetReference* PropertyController::CurrentFurnitureTemplate() const {
  if (!currentCustomization) return nullptr;
  const int32_t points = currentCustomization->levelPoints;
  // The level points are the index into the templates: 0 picks the first, 6 the last, and -1 or 7
  // gives null.
  return points >= 0 && points < kFurnitureLevels ? &prefabReferenceLevels[points] : nullptr;
}

Engine::Routine PropertyController::SpawnCurrentCustomizationEnum(Engine::Ref<Engine::Transform> position) {
  const VisitableEntityController* interior = _visitableEntityController.Get();
  Engine::Ref<Loaders::AddressableHolder> holder = interior ? interior->furnitureHandle : nullptr;
  if (!holder || !position) co_return;
  const Engine::AssetReference* furniture = CurrentFurnitureTemplate();
  if (!furniture) {
    Engine::Log::Warning("PropertyController: furniture set " +
                         (currentCustomization ? "'" + currentCustomization->Id() + "' with " +
                                                     std::to_string(currentCustomization->levelPoints) + " level points"
                                               : std::string("none")) +
                         " of property " + PropertyName(propertyData) + " has no furniture; none is spawned");
    // Clears the holder, so furniture of an earlier set does not stay behind under a set that has
    // none.
    holder->ReleaseInstance();
    co_return;
  }
  if (IInteriorOverlay* overlay = IInteriorOverlay::Instance()) overlay->ShowLoadingOverlay();
  holder->Create(*furniture, position->Position(), position->Rotation());
  while (holder && holder->processing) co_await Engine::WaitForNextFrame();
  // The overlay is looked up again because the wait spans frames. This line is also reached when
  // the holder goes away during the load, so the input does not stay blocked.
  if (IInteriorOverlay* overlay = IInteriorOverlay::Instance()) overlay->HideLoadingOverlay();
}

}  // namespace GameAssets::Scripts::Property
