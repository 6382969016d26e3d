#include "app/GameKinds.h"

#include "control/controller/ControllerComponentKinds.h"
#include "control/models/character/CharacterModelKinds.h"
#include "control/movement/movers/MovementComponentKinds.h"
#include "control/scene/SceneComponentKinds.h"
#include "data/core/GameDataKinds.h"
#include "entities/building/BuildingEntityKinds.h"
#include "entities/character/CharacterEntityKinds.h"
#include "entities/drops/ItemDropKinds.h"
#include "entities/harvestable/HarvestableEntityKinds.h"
#include "entities/monster/MonsterEntityKinds.h"
#include "entities/npc/NpcEntityKinds.h"
#include "entities/player/PlayerEntityKinds.h"
#include "entities/warp/WarpPortalKinds.h"
#include "net/interest/InterestComponentKinds.h"
#include "net/lan/SessionKinds.h"
#include "net/lan/spawn/PlayerSpawnKinds.h"
#include "progress/economy/EconomyComponentKinds.h"
#include "progress/map/MapComponentKinds.h"
#include "progress/map/services/MapServicesKinds.h"
#include "progress/openworld/OpenWorldComponentKinds.h"
#include "progress/save/SaveComponentKinds.h"
#include "progress/world/WorldComponentKinds.h"
#include "progress/world/locations/LocationKinds.h"
#include "rpg_ui/character/CharacterUiComponentKinds.h"
#include "rpg_ui/hud/HudComponentKinds.h"
#include "rpg_ui/lobby/LobbyComponentKinds.h"
#include "rpg_ui/shop/ShopComponentKinds.h"
#include "screens/framework/ScreenComponentKinds.h"
#include "screens/garage/GarageComponentKinds.h"
#include "screens/menus/MenuComponentKinds.h"
#include "screens/service/ServiceComponentKinds.h"
#include "vehicles/VehicleComponentKinds.h"
#include "vehicles/avatar/AvatarComponentKinds.h"
#include "vehicles/bindings/BindingKinds.h"
#include "vehicles/events/EventComponentKinds.h"
#include "vehicles/player/manager/PlayerManagerKinds.h"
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
  Varkendel::RegisterHudComponentKinds();
  Varkendel::RegisterShopComponentKinds();
  Porvane::RegisterInterestComponentKinds();
  Interface::RegisterScreenComponentKinds();
  Interface::RegisterGarageComponentKinds();
  Interface::RegisterMenuComponentKinds();
  Interface::RegisterServiceComponentKinds();
  Vehicles::RegisterVehicleComponentKinds();
  Racing::RegisterRacingComponentKinds();
  Varkendel::RegisterMovementComponentKinds();
  Racing::RegisterEventComponentKinds();
  Avatar::LanGame::Networking::RegisterSessionKinds();
  Varkendel::RegisterCharacterEntityKinds();
  Varkendel::RegisterItemDropKinds();
  Varkendel::RegisterPlayerEntityKinds();
  Varkendel::RegisterMonsterEntityKinds();
  Varkendel::RegisterWarpPortalKinds();
  Varkendel::RegisterNpcEntityKinds();
  Varkendel::RegisterHarvestableEntityKinds();
  Avatar::Character::RegisterAvatarComponentKinds();
  Managers::RegisterWorldComponentKinds();
  Managers::RegisterOpenWorldComponentKinds();
  Managers::RegisterPlayerManagerKinds();
  Avatar::LanGame::Networking::RegisterPlayerSpawnKinds();
  Map::RegisterMapServicesKinds();
  Varkendel::RegisterControllerComponentKinds();
  Bindings::RegisterBindingKinds();
  Locations::RegisterLocationComponentKinds();
  Varkendel::RegisterLobbyComponentKinds();
  Varkendel::RegisterBuildingEntityKinds();
}

}  // namespace GameAssets::Scripts::Data
