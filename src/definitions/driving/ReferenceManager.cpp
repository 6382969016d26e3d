/*
 * Maps vehicle, club and currency enum values to icon references held by a single registered
 * manager. Start registers the instance and OnDestroy withdraws it; the lookups between only read
 * fields. A value without an icon ends in an exception, not in an empty reference.
 */
#include "definitions/driving/ReferenceManager.h"
#include "engine/core/FirstInstance.h"

#include <stdexcept>
#include <string>

namespace GameAssets::Scripts::Managers {

namespace {
// Marked noreturn so that the lookups can end with this call and need no return after it.
[[noreturn]] void OutOfRange(int32_t value) {
  throw std::out_of_range("type: value " + std::to_string(value) + " has no icon");
}
}  // namespace

void ReferenceManager::Start() {
  Engine::World& world = GetWorld();
  // Must come before registration, so an instance that is turned down here never registers itself.
  if (!Engine::KeepFirstInstance(*this)) return;
  world.RegisterSingle(this);
  // Only an instance without a parent is marked to survive a scene load.
  if (!GetTransform().Parent()) world.DontDestroyOnLoad(GetGameObject());
}

void ReferenceManager::OnDestroy() { GetWorld().UnregisterSingle(this); }

const Engine::AssetReference& ReferenceManager::SubClassIcon(Data::VehicleSubClassType type) const {
  switch (type) {
    case Data::VehicleSubClassType::C1: return c1Icon;
    case Data::VehicleSubClassType::C2: return c2Icon;
  }
  // Reached only by numbers outside the enum, such as a cast 2, which gives "type: value 2 has no
  // icon".
  OutOfRange(static_cast<int32_t>(type));
}

const Engine::AssetReference& ReferenceManager::RacingClubIcon(Data::RacingClubType type) const {
  using T = Data::RacingClubType;
  // Without a default case, compilers that check enum switches can warn when a club has no icon.
  switch (type) {
    case T::GearUp: return gearUpIcon;
    case T::Prime: return primeIcon;
    case T::RePower: return rePowerIcon;
    case T::Wanderlust: return wanderlustIcon;
    case T::Blaze: return blazeIcon;
    case T::Vintage: return vintageIcon;
    case T::Millennium: return millenniumIcon;
    case T::Sprint: return sprintIcon;
    case T::HyperDrive: return hyperDriveIcon;
  }
  OutOfRange(static_cast<int32_t>(type));
}

const Engine::AssetReference& ReferenceManager::FuelTypeIcon(Data::VehicleFuelType type) const {
  switch (type) {
    case Data::VehicleFuelType::PetrolEngine: return petrolIcon;
    case Data::VehicleFuelType::ElectricEngine: return electricityIcon;
  }
  OutOfRange(static_cast<int32_t>(type));
}

const Engine::AssetReference& ReferenceManager::CurrencyIconMono(Data::CurrencyType type) const {
  switch (type) {
    // None is a valid input here and yields nullIcon, whereas CurrencyIconColor throws for it.
    case Data::CurrencyType::None: return nullIcon;
    case Data::CurrencyType::Cash: return cashMonoIcon;
    case Data::CurrencyType::Coin: return cryptoMonoIcon;
  }
  OutOfRange(static_cast<int32_t>(type));
}

const Engine::AssetReference& ReferenceManager::CurrencyIconColor(Data::CurrencyType type) const {
  switch (type) {
    case Data::CurrencyType::Cash: return cashColorIcon;
    case Data::CurrencyType::Coin: return cryptoColorIcon;
    // Catches None as well as unlisted numbers, so callers must check for None first.
    default: break;
  }
  OutOfRange(static_cast<int32_t>(type));
}

}  // namespace GameAssets::Scripts::Managers
