/*
 * Registers the HUD's component classes under text names, along with the character window and
 * dashboard kinds that the HUD contains. The whole list runs inside one std::call_once, so later
 * calls do nothing, and a call made during the first one from another thread waits until the list
 * is complete. The names are string literals separate from the C++ types: renaming a class leaves
 * its registered name as it was, and a new component is not known by name through this list until
 * it gets a line here.
 */
#include "rpg_ui/hud/HudComponentKinds.h"

#include <mutex>

#include "rpg_ui/character/CharacterUiComponentKinds.h"
#include "rpg_ui/hud/BuildingPanels.h"
#include "rpg_ui/hud/GamePlayUi.h"
#include "rpg_ui/hud/HudActivators.h"
#include "rpg_ui/hud/HudImageSwitchers.h"
#include "rpg_ui/hud/HudPanels.h"
#include "rpg_ui/hud/SceneLoadingViews.h"
#include "rpg_ui/hud/UICharacterEntity.h"
#include "rpg_ui/hud/UICombatText.h"
#include "rpg_ui/hud/UIDragHandler.h"
#include "rpg_ui/hud/UIFollowWorldPosition.h"
#include "rpg_ui/hud/UIGameEntityPanels.h"
#include "rpg_ui/hud/UINoticeHandlers.h"
#include "rpg_ui/kit/WindowKind.h"
#include "screens/service/dashboard/DashboardComponentKinds.h"

namespace Varkendel {

void RegisterHudComponentKinds() {
  // The flag is set only when the list finishes: if an entry throws, the exception reaches the
  // caller and the next call runs the list again from the top, including the entries that had
  // already gone through.
  static std::once_flag once;
  std::call_once(once, [] {
    // The root holds the character windows (the NPC dialog) made of the kit.
    RegisterCharacterUiComponentKinds();
    // The HUD carries the car dashboard.
    GameAssets::Scripts::Interface::RegisterDashboardComponentKinds();
    RegisterWindowKind<UIFollowWorldPosition>("UIFollowWorldPosition");
    RegisterWindowKind<UIFollowWorldObject>("UIFollowWorldObject");
    RegisterWindowKind<UICombatText>("UICombatText");
    RegisterWindowKind<UIDragHandler>("UIDragHandler");
    RegisterWindowKind<UIPanel>("UIPanel");
    RegisterWindowKind<UIPanelController>("UIPanelController");
    RegisterWindowKind<UIRewardMessageHandler>("UIRewardMessageHandler");
    RegisterWindowKind<UIGameMessageHandler>("UIGameMessageHandler");
    RegisterWindowKind<UIBaseGameEntity>("UIBaseGameEntity");
    RegisterWindowKind<UINpcEntity>("UINpcEntity");
    RegisterWindowKind<UIDamageableEntity>("UIDamageableEntity");
    RegisterWindowKind<UICharacterEntity>("UICharacterEntity");
    // HudActivator itself has no entry here; a template names the class whose condition it wants.
    RegisterWindowKind<ActivateButtonActivator>("ActivateButtonActivator");
    RegisterWindowKind<PickUpButtonActivator>("PickUpButtonActivator");
    RegisterWindowKind<ReloadButtonActivator>("ReloadButtonActivator");
    RegisterWindowKind<ZoomButtonActivator>("ZoomButtonActivator");
    // The template both image switchers derive from is abstract, so only these two concrete
    // classes, each with its own key type, are registered.
    RegisterWindowKind<ImageBasedOnEquippedWeaponType>("ImageBasedOnEquippedWeaponType");
    RegisterWindowKind<ImageBasedOnPlayingCharacterClass>("ImageBasedOnPlayingCharacterClass");
    RegisterWindowKind<DismantleItemUIActivator>("DismantleItemUIActivator");
    RegisterWindowKind<EnhanceSocketItemUIActivator>("EnhanceSocketItemUIActivator");
    RegisterWindowKind<RefineItemUIActivator>("RefineItemUIActivator");
    RegisterWindowKind<RepairItemUIActivator>("RepairItemUIActivator");
    RegisterWindowKind<ShopUIActivator>("ShopUIActivator");
    RegisterWindowKind<StorageUIActivator>("StorageUIActivator");
    RegisterWindowKind<SetCrosshairColorWhileHitDamageable>("SetCrosshairColorWhileHitDamageable");
    RegisterWindowKind<UIConstructBuilding>("UIConstructBuilding");
    RegisterWindowKind<UICurrentBuilding>("UICurrentBuilding");
    RegisterWindowKind<UISceneLoading>("UISceneLoading");
    RegisterWindowKind<UINetworkSceneLoading>("UINetworkSceneLoading");
    // The type is qualified because it lives outside Varkendel, yet it is registered under the
    // bare class name like the others.
    RegisterWindowKind<GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi>("GamePlayUi");
  });
}

}  // namespace Varkendel
