#pragma once

#include <array>
#include <string>

#include "definitions/driving/PropertyCustomizationData.h"
#include "definitions/driving/PropertyData.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace GameAssets::Scripts::Property {

class VisitableEntityController;

// A home of the open world, on its building beside the interior controller: its record, whether
// the profile owns it (a free one always), the furniture set installed (whose level points add to
// the home's level and so to the energy regained there), the interior and the furniture
// templates, and the purchase offer to a player who does not own it.
class PropertyController : public Engine::Behaviour {
 public:
  static constexpr int32_t kFurnitureLevels = 7;  // sets of 0 to 6 level points

  Data::PropertyData* propertyData = nullptr;
  Engine::Ref<Engine::Transform> startVehicleSpawnPoint;
  Engine::Ref<Engine::Transform> startCharacterSpawnPoint;
  std::string prefabName;
  std::array<std::string, kFurnitureLevels> prefabNameLevels;
  Engine::AssetReference prefabReference;
  std::array<Engine::AssetReference, kFurnitureLevels> prefabReferenceLevels;
  bool purchasePending = false;
  bool owned = false;
  Data::PropertyCustomizationData* currentCustomization = nullptr;
  Engine::Ref<VisitableEntityController> _visitableEntityController;

  // Owned when free, else as the profile says.
  void SetPropertyState();
  // The profile's active furniture set; a stored index that names no set falls back to the
  // default furniture, with an error naming the property.
  void SetPropertyCustomizationState();
  // Offers the purchase screen (and marks the offer pending) when the profile does not own it.
  bool IsPurchased();
  // Installs the set and spawns its furniture at the interior's furniture point.
  void ApplyPropertyCustomizationLevel(Data::PropertyCustomizationData* data);
  void SpawnCurrentCustomization(Engine::Transform& position);
  // The furniture template of the installed set; null for a set outside 0 to 6 level points.
  const Engine::AssetReference* CurrentFurnitureTemplate() const;
  Engine::Routine SpawnCurrentCustomizationEnum(Engine::Ref<Engine::Transform> position);

  template <class V>
  void Fields(V& v) {
    static constexpr std::array<const char*, kFurnitureLevels> kNames{
        "prefabNameLevel0", "prefabNameLevel1", "prefabNameLevel2", "prefabNameLevel3",
        "prefabNameLevel4", "prefabNameLevel5", "prefabNameLevel6"};
    static constexpr std::array<const char*, kFurnitureLevels> kReferences{
        "prefabReferenceLevel0", "prefabReferenceLevel1", "prefabReferenceLevel2", "prefabReferenceLevel3",
        "prefabReferenceLevel4", "prefabReferenceLevel5", "prefabReferenceLevel6"};
    v("propertyData", propertyData);
    v("startVehicleSpawnPoint", startVehicleSpawnPoint);
    v("startCharacterSpawnPoint", startCharacterSpawnPoint);
    v("prefabName", prefabName);
    for (int32_t i = 0; i < kFurnitureLevels; ++i) v(kNames[i], prefabNameLevels[i]);
    v("prefabReference", prefabReference);
    for (int32_t i = 0; i < kFurnitureLevels; ++i) v(kReferences[i], prefabReferenceLevels[i]);
  }

 protected:
  void Start() override;
};

}  // namespace GameAssets::Scripts::Property
