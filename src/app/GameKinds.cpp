#include "app/GameKinds.h"

#include "data/core/GameDataKinds.h"
#include "progress/map/MapComponentKinds.h"
#include "rpg_ui/character/CharacterUiComponentKinds.h"
#include "vehicles/VehicleComponentKinds.h"

namespace GameAssets::Scripts::Data {

void RegisterGameKinds() {
  Varkendel::RegisterGameDataKinds();
  Map::RegisterMapComponentKinds();
  Varkendel::RegisterCharacterUiComponentKinds();
  Vehicles::RegisterVehicleComponentKinds();
}

}  // namespace GameAssets::Scripts::Data
