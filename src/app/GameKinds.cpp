#include "app/GameKinds.h"

#include "control/controller/ControllerComponentKinds.h"
#include "control/scene/SceneComponentKinds.h"
#include "definitions/core/GameDataKinds.h"
#include "entities/building/BuildingEntityKinds.h"
#include "entities/character/CharacterEntityKinds.h"
#include "entities/drops/ItemDropKinds.h"
#include "entities/harvestable/HarvestableEntityKinds.h"
#include "entities/models/CharacterModelKinds.h"
#include "entities/monster/MonsterEntityKinds.h"
#include "entities/movers/MovementComponentKinds.h"
#include "entities/npc/NpcEntityKinds.h"
#include "entities/player/PlayerEntityKinds.h"
#include "entities/presentation/PresentationComponentKinds.h"
#include "entities/warp/WarpPortalKinds.h"
#include "net/interest/InterestComponentKinds.h"
#include "net/lan/SessionKinds.h"
#include "progress/map/MapComponentKinds.h"
#include "progress/property/PropertyComponentKinds.h"
#include "progress/save/SaveComponentKinds.h"
#include "progress/world/WorldComponentKinds.h"
#include "screens/bindings/BindingKinds.h"
#include "screens/character/CharacterUiComponentKinds.h"
#include "screens/garage/GarageComponentKinds.h"
#include "screens/hotkeys/HotkeysComponentKinds.h"
#include "screens/hud/HudComponentKinds.h"
#include "screens/lobby/LobbyComponentKinds.h"
#include "screens/locations/LocationKinds.h"
#include "screens/menus/MenuComponentKinds.h"
#include "screens/mmo/MmoComponentKinds.h"
#include "screens/service/ServiceComponentKinds.h"
#include "screens/shop/ShopComponentKinds.h"
#include "screens/skills/SkillsComponentKinds.h"
#include "screens/social/SocialComponentKinds.h"
#include "screens/storage/StorageComponentKinds.h"
#include "systems/avatar/AvatarComponentKinds.h"
#include "systems/economy/EconomyComponentKinds.h"
#include "systems/events/EventComponentKinds.h"
#include "systems/lan_spawn/PlayerSpawnKinds.h"
#include "systems/map_services/MapServicesKinds.h"
#include "systems/openworld/OpenWorldComponentKinds.h"
#include "systems/player/PlayerManagerKinds.h"
#include "systems/racing/RacingComponentKinds.h"
#include "systems/vehicles/VehicleComponentKinds.h"
#include "ui/framework/ScreenComponentKinds.h"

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
  Varkendel::RegisterSocialComponentKinds();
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
  Varkendel::RegisterPresentationComponentKinds();
  Avatar::Character::RegisterAvatarComponentKinds();
  Managers::RegisterWorldComponentKinds();
  Property::RegisterPropertyComponentKinds();
  Managers::RegisterOpenWorldComponentKinds();
  Managers::RegisterPlayerManagerKinds();
  Avatar::LanGame::Networking::RegisterPlayerSpawnKinds();
  Map::RegisterMapServicesKinds();
  Varkendel::RegisterControllerComponentKinds();
  Varkendel::RegisterStorageComponentKinds();
  Varkendel::RegisterSkillsComponentKinds();
  Varkendel::RegisterHotkeysComponentKinds();
  Bindings::RegisterBindingKinds();
  Locations::RegisterLocationComponentKinds();
  Varkendel::RegisterLobbyComponentKinds();
  Varkendel::MMO::RegisterMmoComponentKinds();
  Varkendel::RegisterBuildingEntityKinds();
}

}  // namespace GameAssets::Scripts::Data
