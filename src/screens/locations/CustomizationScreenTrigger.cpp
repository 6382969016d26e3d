/*
 * Makes the object's collider a trigger and, when a collider tagged as the avatar enters it, opens
 * the customization screen with the data of the locations manager's current property.
 */
#include "screens/locations/CustomizationScreenTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "progress/map/LocationsManager.h"
#include "progress/property/IPropertyCustomizationScreen.h"
#include "progress/property/PropertyController.h"

namespace GameAssets::Scripts::Locations {

namespace {
constexpr const char* kAvatarTag = "Player";
}

void CustomizationScreenTrigger::Awake() {
  if (auto* volume = GetGameObject().GetComponent<Engine::Collider>()) volume->SetIsTrigger(true);
}

void CustomizationScreenTrigger::OnTriggerEnter(Engine::Collider& other) {
  // The tag is read from the collider's own object, not from a body it is attached to.
  if (!other.GetGameObject().CompareTag(kAvatarTag)) return;
  const Managers::LocationsManager* locations = Managers::LocationsManager::Instance();
  const Property::PropertyController* property = locations ? locations->currentPropertyController.Get() : nullptr;
  // Between properties there is no data to hand over, so the screen stays closed.
  if (!property) return;
  if (Property::IPropertyCustomizationScreen* screen = Property::IPropertyCustomizationScreen::Instance())
    screen->OpenPropertyCustomization(property->propertyData);
}

}  // namespace GameAssets::Scripts::Locations
