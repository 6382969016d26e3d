#pragma once

#include <string>

#include "definitions/driving/LocationData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace GameAssets::Scripts::Map {

class LocationHolder;

// The big map's panel on the selected location: one block per kind, the fast-travel button with
// its cost and the three unlock hints. Children bound by name when unset: the blocks
// `VehicleEvent`, `VehicleSales`, `Property`, `FuelStation`, `ServiceStation`, `Hospital`; the
// button `FastTravel` with its text `FastTravel/Cost`; the hints `UnlockEvent`,
// `UnlockProperty`, `UnlockServices`; below `VehicleEvent`: `Title`, `ColorCode`, `Image`,
// `ClassIcon`, `RequiredClassIcon`, `Rank`, `Fee` with `Fee/Text`, `Star1`..`Star3`,
// `ClassLock`, `ParkingLock`, `ParkingLockText`, `BestTime`, `Reward1`..`Reward3`; below
// `Property`: `Title`, `Image`, `PriceTag` with `PriceTag/Price` and `PriceTag/Currency`,
// `RestoreRate`, `OwnedTag`.
class EventDetailedInfo : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> vehicleEventInfoBlock;
  Engine::Ref<Engine::GameObject> vehicleSalesInfoBlock;
  Engine::Ref<Engine::GameObject> propertyInfoBlock;
  Engine::Ref<Engine::GameObject> fuelStationInfoBlock;
  Engine::Ref<Engine::GameObject> serviceStationInfoBlock;
  Engine::Ref<Engine::GameObject> hospitalInfoBlock;
  Engine::Ref<Engine::GameObject> fastTravelButton;
  Engine::Ref<Engine::Text> fastTravelCost;
  Engine::Ref<Engine::GameObject> unlockFastTravelEvent;
  Engine::Ref<Engine::GameObject> unlockFastTravelProperty;
  Engine::Ref<Engine::GameObject> unlockFastTravelServices;
  Engine::Ref<Engine::Text> eventTitle;
  Engine::Ref<Engine::Image> colorCodeImage;
  Engine::Ref<Engine::Image> eventImage;
  Engine::Ref<Engine::Image> eventClassIcon;
  Engine::Ref<Engine::Image> eventRequiredClassIcon;
  Engine::Ref<Engine::GameObject> rankBlock;
  Engine::Ref<Engine::GameObject> eventFeeBlock;
  Engine::Ref<Engine::GameObject> eventStar1;
  Engine::Ref<Engine::GameObject> eventStar2;
  Engine::Ref<Engine::GameObject> eventStar3;
  Engine::Ref<Engine::GameObject> eventClassLock;
  Engine::Ref<Engine::GameObject> eventParkingLock;
  Engine::Ref<Engine::Text> parkingLockText;
  Engine::Ref<Engine::Text> eventFeeText;
  Engine::Ref<Engine::Text> eventBestTimeText;
  Engine::Ref<Engine::Text> eventReward1St;
  Engine::Ref<Engine::Text> eventReward2Nd;
  Engine::Ref<Engine::Text> eventReward3Rd;
  Engine::Ref<Engine::Text> propertyTitle;
  Engine::Ref<Engine::Image> propertyImage;
  Engine::Ref<Engine::GameObject> propertyPriceTag;
  Engine::Ref<Engine::Text> propertyPriceText;
  Engine::Ref<Engine::Text> restoreRateText;
  Engine::Ref<Engine::Image> propertyCurrencyTypeImage;
  Engine::Ref<Engine::GameObject> propertyOwnedTag;

  template <class V>
  void Fields(V&) {}

  void ResetAllDataBlocks();
  void SetVehicleEventData(const LocationHolder& holder);
  void SetPropertyData(const LocationHolder& holder);
  void SetVehicleSalesData(const LocationHolder& /*holder*/) { ShowBlock(vehicleSalesInfoBlock); }
  void SetFuelStationData(const LocationHolder& /*holder*/) { ShowBlock(fuelStationInfoBlock); }
  void SetServiceStationData(const LocationHolder& /*holder*/) { ShowBlock(serviceStationInfoBlock); }
  void SetHospitalData(const LocationHolder& /*holder*/) { ShowBlock(hospitalInfoBlock); }
  void SetFastTravelButton(const std::string& fuelCost);
  void ShowFastTravelUnlock(const Data::LocationData* data);

 protected:
  void Awake() override { Bind(); }
  void Start() override { ResetAllDataBlocks(); }

 private:
  // Binds the named children; also on first use, since the panel under a hidden big map is used
  // before it wakes.
  void Bind();
  bool bound_ = false;
  void ShowBlock(const Engine::Ref<Engine::GameObject>& block);
  void SetStars(int32_t bestPosition);
};

}  // namespace GameAssets::Scripts::Map
