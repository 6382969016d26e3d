/*
 * Fills the map's detail panel for one location. Each setter that opens a block first runs
 * ResetAllDataBlocks, which binds the child widgets on first use and hides all the blocks, then
 * shows its own block and fills it from the location's record, its progress record and
 * IMapServices. SetFastTravelButton and ShowFastTravelUnlock add to the panel without a reset, so
 * they have to come after the block's setter, which would otherwise hide them again.
 */
#include "progress/map/EventDetailedInfo.h"

#include <string>

#include "base/loaders/FormatGameTime.h"
#include "definitions/driving/ParkingData.h"
#include "definitions/driving/PropertyData.h"
#include "definitions/driving/RaceData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/VehicleData.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImagePicture.h"
#include "engine/ui/Text.h"
#include "engine/util/NumberText.h"
#include "progress/map/IMapServices.h"
#include "progress/map/LocationHolder.h"
#include "progress/map/MapBinding.h"

namespace GameAssets::Scripts::Map {

namespace {

// A reference that resolves to null is skipped, here and in the helpers below, so one absent
// widget does not keep the others from being filled.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (Engine::Text* t = text.Get()) t->SetText(std::move(value));
}

// Assigns the key alone and leaves the image's visibility as it is, unlike SetPicture.
void SetSprite(const Engine::Ref<Engine::Image>& image, const std::string& sprite) {
  if (Engine::Image* i = image.Get()) i->sprite = sprite;
}

// The location's own picture, hidden when its record names none.
void SetPicture(const Engine::Ref<Engine::Image>& image, const std::string& sprite) {
  if (Engine::Image* i = image.Get()) Engine::ShowPicture(*i, sprite);
}

void Tint(const Engine::Ref<Engine::Image>& image, const Engine::Color& color) {
  if (Engine::Image* i = image.Get()) i->color = color;
}

// Silent when no map services exist.
void PlayOpenWindow() {
  if (IMapServices* services = IMapServices::Instance()) services->PlaySound(MapSound::OpenWindow);
}

}  // namespace

// Paths are relative to this object, with a slash for each step down, so renaming a child in the
// template means changing its path here.
void EventDetailedInfo::Bind() {
  if (bound_) return;
  // Set before the lookups, so they run once: children added or replaced later are not picked up.
  bound_ = true;
  Engine::GameObject& root = GetGameObject();
  MapBinding::Bind(vehicleEventInfoBlock, root, "VehicleEvent");
  MapBinding::Bind(vehicleSalesInfoBlock, root, "VehicleSales");
  MapBinding::Bind(propertyInfoBlock, root, "Property");
  MapBinding::Bind(fuelStationInfoBlock, root, "FuelStation");
  MapBinding::Bind(serviceStationInfoBlock, root, "ServiceStation");
  MapBinding::Bind(hospitalInfoBlock, root, "Hospital");
  MapBinding::Bind(fastTravelButton, root, "FastTravel");
  MapBinding::Bind(fastTravelCost, root, "FastTravel/Cost");
  MapBinding::Bind(unlockFastTravelEvent, root, "UnlockEvent");
  MapBinding::Bind(unlockFastTravelProperty, root, "UnlockProperty");
  MapBinding::Bind(unlockFastTravelServices, root, "UnlockServices");
  MapBinding::Bind(eventTitle, root, "VehicleEvent/Title");
  MapBinding::Bind(colorCodeImage, root, "VehicleEvent/ColorCode");
  MapBinding::Bind(eventImage, root, "VehicleEvent/Image");
  MapBinding::Bind(eventClassIcon, root, "VehicleEvent/ClassIcon");
  MapBinding::Bind(eventRequiredClassIcon, root, "VehicleEvent/RequiredClassIcon");
  MapBinding::Bind(rankBlock, root, "VehicleEvent/Rank");
  MapBinding::Bind(eventFeeBlock, root, "VehicleEvent/Fee");
  MapBinding::Bind(eventFeeText, root, "VehicleEvent/Fee/Text");
  MapBinding::Bind(eventStar1, root, "VehicleEvent/Star1");
  MapBinding::Bind(eventStar2, root, "VehicleEvent/Star2");
  MapBinding::Bind(eventStar3, root, "VehicleEvent/Star3");
  MapBinding::Bind(eventClassLock, root, "VehicleEvent/ClassLock");
  MapBinding::Bind(eventParkingLock, root, "VehicleEvent/ParkingLock");
  MapBinding::Bind(parkingLockText, root, "VehicleEvent/ParkingLockText");
  MapBinding::Bind(eventBestTimeText, root, "VehicleEvent/BestTime");
  MapBinding::Bind(eventReward1St, root, "VehicleEvent/Reward1");
  MapBinding::Bind(eventReward2Nd, root, "VehicleEvent/Reward2");
  MapBinding::Bind(eventReward3Rd, root, "VehicleEvent/Reward3");
  MapBinding::Bind(propertyTitle, root, "Property/Title");
  MapBinding::Bind(propertyImage, root, "Property/Image");
  MapBinding::Bind(propertyPriceTag, root, "Property/PriceTag");
  MapBinding::Bind(propertyPriceText, root, "Property/PriceTag/Price");
  MapBinding::Bind(propertyCurrencyTypeImage, root, "Property/PriceTag/Currency");
  MapBinding::Bind(restoreRateText, root, "Property/RestoreRate");
  MapBinding::Bind(propertyOwnedTag, root, "Property/OwnedTag");
}

// Binds first because hiding needs the references. Only visibility changes; texts and images keep
// their last values, so a setter must rewrite or hide whatever its block can show.
void EventDetailedInfo::ResetAllDataBlocks() {
  Bind();
  for (const auto* block : {&vehicleEventInfoBlock, &vehicleSalesInfoBlock, &propertyInfoBlock, &fuelStationInfoBlock,
                            &serviceStationInfoBlock, &hospitalInfoBlock, &fastTravelButton, &unlockFastTravelEvent,
                            &unlockFastTravelProperty, &unlockFastTravelServices})
    SetShown(*block, false);
}

// For a block that needs no data. The parameter is a reference for a reason: when it names one of
// this object's own members, the first reset binds that member before it is read below, whereas a
// copy taken earlier would still be empty.
void EventDetailedInfo::ShowBlock(const Engine::Ref<Engine::GameObject>& block) {
  ResetAllDataBlocks();
  SetShown(block, true);
  PlayOpenWindow();
}

// Stars add up towards first place: position 1 shows all three, 2 shows stars 1 and 2, 3 shows
// star 1 only. Anything else, such as 0 or 4, shows none.
void EventDetailedInfo::SetStars(int32_t bestPosition) {
  SetShown(eventStar1, bestPosition >= 1 && bestPosition <= 3);
  SetShown(eventStar2, bestPosition == 1 || bestPosition == 2);
  SetShown(eventStar3, bestPosition == 1);
}

void EventDetailedInfo::SetVehicleEventData(const LocationHolder& holder) {
  IMapServices* services = IMapServices::Instance();
  const Data::VehicleData* car = services ? services->CurrentVehicleData() : nullptr;
  // Returns before the reset, so without a car the panel stays as it was. Past this point services
  // is known to be non-null, because the car came from it.
  if (!car) {
    Engine::Log::Error("No current vehicle data loaded can't define race data");
    return;
  }
  ResetAllDataBlocks();
  SetShown(vehicleEventInfoBlock, true);
  PlayOpenWindow();
  const auto* event = dynamic_cast<const Data::VehicleEventData*>(holder.locationData);
  const Progress::RuntimeEventData* runtime = holder.runtimeData;
  // A vehicle event without a progress record (a kind with no runs of its own) gets the bare block.
  if (!event || !runtime) return;
  SetPicture(eventImage, event->entityIcon.key);
  SetShown(eventClassLock, false);
  SetShown(eventParkingLock, false);
  int32_t unlockPrice = 0;
  const Data::RacingClubType club = car->racingClubType;
  const Managers::ReferenceManager* refs = Managers::ReferenceManager::Instance();
  using Position = Data::EventPositionType;
  // Writes the three reward texts from any function that maps a position to an amount, so races
  // and parking share the layout and differ only in the prize they ask for.
  auto prizes = [&](auto prize) {
    SetText(eventReward1St, Engine::NumberText::Spaced(prize(Position::Position1St)));
    SetText(eventReward2Nd, Engine::NumberText::Spaced(prize(Position::Position2Nd)));
    SetText(eventReward3Rd, Engine::NumberText::Spaced(prize(Position::Position3Rd)));
  };
  // The concrete type of the record picks the case. Level, unlock price and prizes all take the
  // current car's club as well, so the same event can read differently after a change of car.
  if (dynamic_cast<const Data::RaceData*>(event)) {
    SetText(eventTitle,
            services->RaceLabel() + " Lv. " + std::to_string(services->ClubRaceLevel(club, event->eventLevel)));
    unlockPrice = services->RaceUnlockPrice(event->eventUnlockPrice, club);
    prizes([&](Position p) { return services->RaceEventPrize(p, event->eventUnlockPrice, club); });
    // Without the reference manager the colour and icons keep their previous look; the texts are
    // filled all the same.
    if (refs) {
      Tint(colorCodeImage, refs->raceColor);
      SetSprite(eventClassIcon, refs->RacingClubIcon(club).key);
      SetSprite(eventRequiredClassIcon, refs->RacingClubIcon(club).key);
    }
  } else if (dynamic_cast<const Data::ParkingData*>(event)) {
    SetText(eventTitle,
            services->ParkingLabel() + " Lv. " + std::to_string(services->ClubParkingLevel(club, event->eventLevel)));
    unlockPrice = services->ParkingUnlockPrice(event->eventUnlockPrice, club);
    prizes([&](Position p) { return services->ParkingEventPrize(p, event->eventUnlockPrice, club); });
    // Both icons are the one parking icon whatever the club, where a race shows the club's own.
    if (refs) {
      Tint(colorCodeImage, refs->parkingColor);
      SetSprite(eventClassIcon, refs->parkingIcon.key);
      SetSprite(eventRequiredClassIcon, refs->parkingIcon.key);
    }
  }
  SetText(eventBestTimeText, Loaders::FormatGameTime::ConvertFromSeconds(runtime->eventBestTime));
  // Rank and fee exclude each other. With a paid tier, not yet unlocked and a price of 500, the
  // fee block shows "500" and the rank is hidden; once unlocked, or on the Free tier, the rank
  // block shows instead.
  const bool fee = event->eventUnlockPrice != Data::EventPriceTier::Free && !runtime->eventUnlocked;
  SetShown(rankBlock, !fee);
  SetShown(eventFeeBlock, fee);
  if (fee) SetText(eventFeeText, std::to_string(unlockPrice));
  SetStars(runtime->eventBestPosition);
}

void EventDetailedInfo::SetPropertyData(const LocationHolder& holder) {
  ResetAllDataBlocks();
  PlayOpenWindow();
  const auto* property = dynamic_cast<const Data::PropertyData*>(holder.locationData);
  const Progress::RuntimeEventData* runtime = holder.runtimeData;
  IMapServices* services = IMapServices::Instance();
  // The block is shown only after this check, so a holder without a property or progress record
  // leaves every block hidden, although the window sound has been requested by then.
  if (!property || !runtime || !services) return;
  SetShown(propertyInfoBlock, true);
  // The class gives the starting level and progress adds to it: base 3 with 2 points gives "Lv.
  // 5", and the recovery rate below is asked for level 5 too.
  const int32_t level = services->PropertyBaseLevel(property->propertyClass) + runtime->eventLevelPoints;
  SetText(propertyTitle, services->PropertyLabel() + " Lv. " + std::to_string(level));
  SetText(restoreRateText, "+" + std::to_string(services->PropertyEnergyRecoveryPerSecond(level)) + " / sec");
  SetPicture(propertyImage, property->entityIcon.key);
  // A Free property counts as owned even when its progress record was never unlocked, so exactly
  // one of the two tags is shown.
  const bool forSale = property->propertyPriceTier != Data::PropertyPriceTier::Free && !runtime->eventUnlocked;
  SetShown(propertyPriceTag, forSale);
  SetShown(propertyOwnedTag, !forSale);
  // Stopping here is enough for an owned property: the price and currency widgets sit under the
  // price tag, which is hidden, so their old values do not show.
  if (!forSale) return;
  if (const Managers::ReferenceManager* refs = Managers::ReferenceManager::Instance())
    SetSprite(propertyCurrencyTypeImage, refs->CurrencyIconMono(property->currencyType).key);
  SetText(propertyPriceText, Engine::NumberText::Spaced(services->PropertyPrice(property->propertyPriceTier)));
}

// fuelCost is ready-made text and is shown unchanged, so the caller does the formatting.
void EventDetailedInfo::SetFastTravelButton(const std::string& fuelCost) {
  SetShown(fastTravelButton, true);
  SetText(fastTravelCost, fuelCost);
}

// Shows one hint by the kind of location and hides none, relying on the earlier reset for that. A
// null record fails both casts and gets the services hint, as does any other kind of location.
void EventDetailedInfo::ShowFastTravelUnlock(const Data::LocationData* data) {
  if (dynamic_cast<const Data::VehicleEventData*>(data)) SetShown(unlockFastTravelEvent, true);
  else if (dynamic_cast<const Data::PropertyData*>(data)) SetShown(unlockFastTravelProperty, true);
  else SetShown(unlockFastTravelServices, true);
}

}  // namespace GameAssets::Scripts::Map
