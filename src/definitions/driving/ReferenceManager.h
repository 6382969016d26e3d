/*
 * Holds the shared art, ground data, prefabs and colours that other code looks up at run time
 * through Instance(). No values are set in code: the pointers start null, the other members take
 * their types' defaults, and a visitor passed to Fields() can fill or read them by name. Callers
 * fetch the manager from the current world, then use a public member directly or pass an enum
 * value to one of the icon lookups. Ownership is not handed over, since the pointers are raw and
 * the lookups return const references.
 */
#pragma once

#include "definitions/driving/GameEnums.h"
#include "definitions/driving/GroundConfigData.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/math/Color.h"

namespace GameAssets::Scripts::Managers {

// The shared icons, ground surfaces, damage textures, map-holder templates, colours and
// templates many screens and systems use. One per process, kept across scene loads; it registers
// itself on its first frame.
class ReferenceManager : public Engine::Behaviour {
 public:
  // Asks the current world on each call instead of caching a static pointer here, so this class
  // keeps no stale pointer after a world goes away. The result is null when there is no current
  // world, so callers must check it before use, above all in start-up and shutdown code.
  static ReferenceManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<ReferenceManager>() : nullptr;
  }

  Engine::AssetReference nullIcon;
  Engine::AssetReference cashMonoIcon;
  Engine::AssetReference cashColorIcon;
  Engine::AssetReference cryptoMonoIcon;
  Engine::AssetReference cryptoColorIcon;
  Engine::AssetReference healthMonoIcon;
  Engine::AssetReference healthColorIcon;
  Engine::AssetReference energyMonoIcon;
  Engine::AssetReference energyColorIcon;
  Engine::AssetReference staminaMonoIcon;
  Engine::AssetReference staminaColorIcon;
  Engine::AssetReference foodMonoIcon;
  Engine::AssetReference foodColorIcon;
  Engine::AssetReference waterMonoIcon;
  Engine::AssetReference waterColorIcon;
  Engine::AssetReference vehicleHealthIcon;
  Engine::AssetReference petrolIcon;
  Engine::AssetReference electricityIcon;
  Engine::AssetReference locationIcon;
  Engine::AssetReference gearUpIcon;
  Engine::AssetReference primeIcon;
  Engine::AssetReference rePowerIcon;
  Engine::AssetReference wanderlustIcon;
  Engine::AssetReference blazeIcon;
  Engine::AssetReference vintageIcon;
  Engine::AssetReference millenniumIcon;
  Engine::AssetReference sprintIcon;
  Engine::AssetReference hyperDriveIcon;
  Engine::AssetReference c1Icon;
  Engine::AssetReference c2Icon;
  // The ground entries stay null until they are filled in, so test one before reading through it.
  // The number at the end of a name does not identify a surface by itself: gravelId3 and
  // offroadId3 both end in 3.
  Data::GroundConfigData* asphaltId0 = nullptr;
  Data::GroundConfigData* grassId1 = nullptr;
  Data::GroundConfigData* sandId2 = nullptr;
  Data::GroundConfigData* gravelId3 = nullptr;
  Data::GroundConfigData* offroadId3 = nullptr;
  Data::GroundConfigData* woodId4 = nullptr;
  Data::GroundConfigData* metalId5 = nullptr;
  Engine::AssetReference damageTexture0;
  Engine::AssetReference damageTexture1;
  Engine::AssetReference damageTexture2;
  Engine::AssetReference damageTexture3;
  Engine::AssetReference damageTexture4;
  Engine::AssetReference racingIcon;
  Engine::AssetReference parkingIcon;
  // Everyone who reaches the manager gets the same objects through these pointers, so a change
  // made directly to one of them is seen by all its other users.
  Engine::GameObject* vehicleEventMapPrefab = nullptr;
  Engine::GameObject* vehicleSalesMapPrefab = nullptr;
  Engine::GameObject* fuelStationMapPrefab = nullptr;
  Engine::GameObject* serviceStationMapPrefab = nullptr;
  Engine::GameObject* hospitalMapPrefab = nullptr;
  Engine::GameObject* propertyMapPrefab = nullptr;
  Engine::GameObject* aiMapPrefab = nullptr;
  Engine::GameObject* markerMapPrefab = nullptr;
  Engine::GameObject* assistantMarkerMapPrefab = nullptr;
  Engine::Color ownedColor;
  Engine::Color notOwnedColor;
  Engine::Color lockedColor;
  Engine::Color unlockedColor;
  Engine::Color eventCompleteColor;
  Engine::Color raceColor;
  Engine::Color parkingColor;
  Engine::GameObject* cameraPrefab = nullptr;
  Engine::GameObject* gamePlayUi = nullptr;
  Engine::GameObject* fixedCameraPrefab = nullptr;
  Engine::GameObject* cinematicCameraPrefab = nullptr;
  Engine::Color rightSpeedColor;
  Engine::Color wrongSpeedColor;

  // Each throws std::out_of_range naming "type" for a value it does not list.
  const Engine::AssetReference& SubClassIcon(Data::VehicleSubClassType type) const;
  // The lookups are const and leave the manager unchanged. They return a reference, so copy the
  // icon if it has to outlive this object.
  const Engine::AssetReference& RacingClubIcon(Data::RacingClubType type) const;
  const Engine::AssetReference& FuelTypeIcon(Data::VehicleFuelType type) const;
  const Engine::AssetReference& CurrencyIconMono(Data::CurrencyType type) const;
  const Engine::AssetReference& CurrencyIconColor(Data::CurrencyType type) const;

  // Passes each member to the visitor with its name as the key. Members go in by non-const
  // reference, so one listing serves both a visitor that reads and one that writes. The visitor
  // must accept asset references, ground data pointers, game object pointers and colours. A new
  // member needs a line here too, or visitors will not see it, and a renamed key no longer matches
  // data stored under the old one.
  template <class V>
  void Fields(V& v) {
    v("nullIcon", nullIcon);
    v("cashMonoIcon", cashMonoIcon);
    v("cashColorIcon", cashColorIcon);
    v("cryptoMonoIcon", cryptoMonoIcon);
    v("cryptoColorIcon", cryptoColorIcon);
    v("healthMonoIcon", healthMonoIcon);
    v("healthColorIcon", healthColorIcon);
    v("energyMonoIcon", energyMonoIcon);
    v("energyColorIcon", energyColorIcon);
    v("staminaMonoIcon", staminaMonoIcon);
    v("staminaColorIcon", staminaColorIcon);
    v("foodMonoIcon", foodMonoIcon);
    v("foodColorIcon", foodColorIcon);
    v("waterMonoIcon", waterMonoIcon);
    v("waterColorIcon", waterColorIcon);
    v("vehicleHealthIcon", vehicleHealthIcon);
    v("petrolIcon", petrolIcon);
    v("electricityIcon", electricityIcon);
    v("locationIcon", locationIcon);
    v("gearUpIcon", gearUpIcon);
    v("primeIcon", primeIcon);
    v("rePowerIcon", rePowerIcon);
    v("wanderlustIcon", wanderlustIcon);
    v("blazeIcon", blazeIcon);
    v("vintageIcon", vintageIcon);
    v("millenniumIcon", millenniumIcon);
    v("sprintIcon", sprintIcon);
    v("hyperDriveIcon", hyperDriveIcon);
    v("c1Icon", c1Icon);
    v("c2Icon", c2Icon);
    v("asphaltId0", asphaltId0);
    v("grassId1", grassId1);
    v("sandId2", sandId2);
    v("gravelId3", gravelId3);
    v("offroadId3", offroadId3);
    v("woodId4", woodId4);
    v("metalId5", metalId5);
    v("damageTexture0", damageTexture0);
    v("damageTexture1", damageTexture1);
    v("damageTexture2", damageTexture2);
    v("damageTexture3", damageTexture3);
    v("damageTexture4", damageTexture4);
    v("racingIcon", racingIcon);
    v("parkingIcon", parkingIcon);
    v("vehicleEventMapPrefab", vehicleEventMapPrefab);
    v("vehicleSalesMapPrefab", vehicleSalesMapPrefab);
    v("fuelStationMapPrefab", fuelStationMapPrefab);
    v("serviceStationMapPrefab", serviceStationMapPrefab);
    v("hospitalMapPrefab", hospitalMapPrefab);
    v("propertyMapPrefab", propertyMapPrefab);
    v("aiMapPrefab", aiMapPrefab);
    v("markerMapPrefab", markerMapPrefab);
    v("assistantMarkerMapPrefab", assistantMarkerMapPrefab);
    v("ownedColor", ownedColor);
    v("notOwnedColor", notOwnedColor);
    v("lockedColor", lockedColor);
    v("unlockedColor", unlockedColor);
    v("eventCompleteColor", eventCompleteColor);
    v("raceColor", raceColor);
    v("parkingColor", parkingColor);
    v("cameraPrefab", cameraPrefab);
    v("gamePlayUi", gamePlayUi);
    v("fixedCameraPrefab", fixedCameraPrefab);
    v("cinematicCameraPrefab", cinematicCameraPrefab);
    v("rightSpeedColor", rightSpeedColor);
    v("wrongSpeedColor", wrongSpeedColor);
  }

 protected:
  // Registration happens on the first frame, so code that runs before this cannot count on
  // Instance() finding the manager.
  void Start() override;
  void OnDestroy() override;
};

}  // namespace GameAssets::Scripts::Managers
