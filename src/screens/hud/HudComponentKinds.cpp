/*
 * Ties the HUD's component classes to the string names that templates refer to them by. One
 * function does all the work in a single pass: it first runs the registrations of the character
 * windows and the dashboard, then hands its own classes one by one to RegisterWindowKind. It keeps
 * no state except the flag that makes the pass happen once.
 */
#include "screens/hud/HudComponentKinds.h"

#include <mutex>

#include "screens/character/CharacterUiComponentKinds.h"
#include "screens/dashboard/DashboardComponentKinds.h"
#include "screens/hud/BuildingPanels.h"
#include "screens/hud/GamePlayUi.h"
#include "screens/hud/HudActivators.h"
#include "screens/hud/HudImageSwitchers.h"
#include "screens/hud/HudPanels.h"
#include "screens/hud/SceneLoadingViews.h"
#include "screens/hud/UICharacterEntity.h"
#include "screens/hud/UICombatText.h"
#include "screens/hud/UIDragHandler.h"
#include "screens/hud/UIFollowWorldPosition.h"
#include "screens/hud/UIGameEntityPanels.h"
#include "screens/hud/UINoticeHandlers.h"
#include "ui/kit/WindowKind.h"

namespace Varkendel {

// A new HUD component needs its include above and a line in this list.
void RegisterHudComponentKinds() {
  static std::once_flag once;
  // Concurrent callers wait here until the first pass is complete, so none returns with half the
  // list registered. If the pass throws, the flag stays unset and the next call starts again from
  // the top. Nothing called inside may call this function again, since call_once would then wait
  // on itself.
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
    // Only the concrete activators are listed; their base HudActivator has a pure virtual
    // Condition() and cannot be instantiated.
    RegisterWindowKind<ActivateButtonActivator>("ActivateButtonActivator");
    RegisterWindowKind<PickUpButtonActivator>("PickUpButtonActivator");
    RegisterWindowKind<ReloadButtonActivator>("ReloadButtonActivator");
    RegisterWindowKind<ZoomButtonActivator>("ZoomButtonActivator");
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
    // The name is the bare class name, without the namespaces that the type needs here.
    RegisterWindowKind<GameAssets::Scripts::Avatar::UI::Scenes::GamePlayUi>("GamePlayUi");
  });
}

}  // namespace Varkendel
