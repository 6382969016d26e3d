/*
 * Builds the entry lists of the five part screens and passes the car on to them. Each screen
 * supplies its parts from the player manager, and the shared Start turns them into entries before
 * the base screen starts. The VehiclePartScreens functions reach the screens through their
 * instances, to set the owner car or to refresh the items after a preview.
 */
#include "screens/garage/VehiclePartScreens.h"

#include "definitions/driving/EngineCustomizationData.h"
#include "definitions/driving/PaintCustomizationData.h"
#include "definitions/driving/TurboCustomizationData.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WheelCustomizationData.h"
#include "engine/core/Instantiate.h"
#include "screens/garage/CustomizationButton.h"
#include "ui/framework/ChildBinding.h"
#include "ui/player/IGaragePlayerManager.h"

namespace GameAssets::Scripts::Interface {

namespace {

// Copies pointers to one part type into a vector of base pointers. That conversion needs the
// complete part classes, so their headers must stay included.
template <class Part>
std::vector<const Data::CustomizationData*> ListOf(std::span<Part* const> parts) {
  return {parts.begin(), parts.end()};
}

}  // namespace

// The container is bound before the base Awake runs; Start later puts the entries under it.
void VehiclePartScreen::Awake() {
  ChildBinding::Bind(customizationButtonsContainer, GetGameObject(), "Window/List/Content");
  CustomizationScreenBase::Awake();
}

void VehiclePartScreen::Start() {
  customizationButtons.clear();
  // Without a prefab the list stays empty, and the base Start below still runs.
  if (customizationButtonPrefab) {
    for (const Data::CustomizationData* part : Parts()) {
      Engine::GameObject* made = Engine::Instantiate(*customizationButtonPrefab, customizationButtonsContainer.Get());
      CustomizationButton* entry = made ? made->GetComponent<CustomizationButton>() : nullptr;
      // An instance without a CustomizationButton is not listed, so positions can differ from
      // those in Parts: if the second of three fails, the third part sits at index 1.
      if (!entry) continue;
      // A null part still gets an entry, with null data and its name unchanged.
      if (part) made->SetName(part->Name());  // one path per entry
      entry->customizationData = part;
      customizationButtons.emplace_back(entry);
    }
  }
  // Comes last so that the base screen starts with the complete list.
  CustomizationScreenBase::Start();
}

// With no player manager the list is empty and Start makes no entries; the other four screens do
// the same with their own part lists.
std::vector<const Data::CustomizationData*> VehicleEngineScreen::Parts() const {
  const IGaragePlayerManager* player = IGaragePlayerManager::Instance();
  return player ? ListOf(player->EngineParts()) : std::vector<const Data::CustomizationData*>();
}

std::vector<const Data::CustomizationData*> VehicleTurboScreen::Parts() const {
  const IGaragePlayerManager* player = IGaragePlayerManager::Instance();
  return player ? ListOf(player->TurboParts()) : std::vector<const Data::CustomizationData*>();
}

std::vector<const Data::CustomizationData*> VehiclePaintScreen::Parts() const {
  const IGaragePlayerManager* player = IGaragePlayerManager::Instance();
  return player ? ListOf(player->PaintParts()) : std::vector<const Data::CustomizationData*>();
}

std::vector<const Data::CustomizationData*> VehicleVinylScreen::Parts() const {
  const IGaragePlayerManager* player = IGaragePlayerManager::Instance();
  return player ? ListOf(player->VinylParts()) : std::vector<const Data::CustomizationData*>();
}

std::vector<const Data::CustomizationData*> VehicleWheelsScreen::Parts() const {
  const IGaragePlayerManager* player = IGaragePlayerManager::Instance();
  return player ? ListOf(player->WheelsParts()) : std::vector<const Data::CustomizationData*>();
}

// The casts give the braced list a single element type, which pointers to five different classes
// would not have. A screen without an instance stays null through the cast and is skipped.
void VehiclePartScreens::SetOwner(const Data::VehicleData* car) {
  for (CustomizationScreenBase* screen : {static_cast<CustomizationScreenBase*>(VehicleEngineScreen::Instance()),
                                          static_cast<CustomizationScreenBase*>(VehicleTurboScreen::Instance()),
                                          static_cast<CustomizationScreenBase*>(VehiclePaintScreen::Instance()),
                                          static_cast<CustomizationScreenBase*>(VehicleVinylScreen::Instance()),
                                          static_cast<CustomizationScreenBase*>(VehicleWheelsScreen::Instance())})
    if (screen) screen->customizationOwnerEntity = car;
}

// Refreshes the engine, turbo, paint and vinyl screens; the wheels screen, which SetOwner does
// cover, is not among them. `car` is handed to each refresh, and the owner set by SetOwner is not
// changed here.
void VehiclePartScreens::RefreshAfterPreview(const Data::VehicleData* car) {
  for (CustomizationScreenBase* screen : {static_cast<CustomizationScreenBase*>(VehicleEngineScreen::Instance()),
                                          static_cast<CustomizationScreenBase*>(VehicleTurboScreen::Instance()),
                                          static_cast<CustomizationScreenBase*>(VehiclePaintScreen::Instance()),
                                          static_cast<CustomizationScreenBase*>(VehicleVinylScreen::Instance())})
    if (screen) screen->RefreshCustomizationItems(car);
}

}  // namespace GameAssets::Scripts::Interface
