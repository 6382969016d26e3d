/*
 * Computes a home's level and formats level and recovery for display, reading the base level and
 * energy rate from the economy's prices on each call.
 */
#include "screens/garage/PropertyTexts.h"

#include "definitions/driving/PropertyData.h"
#include "systems/economy/EconomyManager.h"

namespace GameAssets::Scripts::Interface {

int32_t PropertyTexts::Level(const Data::PropertyData& home, int32_t levelPoints) {
  const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  // The fallback replaces the whole sum: a base of 3 with 4 points gives 7, but without an economy
  // the result is 0, not 4.
  return economy ? economy->Prices().PropertyBaseLevel(home.propertyClass) + levelPoints : 0;
}

std::string PropertyTexts::LevelText(int32_t level) { return "Lv. " + std::to_string(level); }

std::string PropertyTexts::RecoveryText(int32_t level) {
  const Economy::EconomyManager* economy = Economy::EconomyManager::Instance();
  const int32_t perSecond = economy ? economy->Prices().PropertyEnergyRecoveryPerSecond(level) : 0;
  return "+" + std::to_string(perSecond) + " / sec";
}

}  // namespace GameAssets::Scripts::Interface
