#include "app/GameKinds.h"

#include "control/models/character/CharacterModelKinds.h"
#include "control/scene/SceneComponentKinds.h"
#include "data/core/GameDataKinds.h"
#include "net/interest/InterestComponentKinds.h"
#include "progress/economy/EconomyComponentKinds.h"
#include "progress/map/MapComponentKinds.h"
#include "progress/save/SaveComponentKinds.h"
#include "rpg_ui/character/CharacterUiComponentKinds.h"
#include "screens/framework/ScreenComponentKinds.h"
#include "vehicles/VehicleComponentKinds.h"
#include "vehicles/racing/RacingComponentKinds.h"

namespace GameAssets::Scripts::Data {

void RegisterGameKinds() {
  Varkendel::RegisterGameDataKinds();
  Varkendel::RegisterSceneComponentKinds();
  Varkendel::RegisterCharacterModelKinds();
  Map::RegisterMapComponentKinds();
  Progress::RegisterSaveComponentKinds();
  Economy::RegisterEconomyComponentKinds();
  Varkendel::RegisterCharacterUiComponentKinds();
  Porvane::RegisterInterestComponentKinds();
  Interface::RegisterScreenComponentKinds();
  Vehicles::RegisterVehicleComponentKinds();
  Racing::RegisterRacingComponentKinds();
}

}  // namespace GameAssets::Scripts::Data
