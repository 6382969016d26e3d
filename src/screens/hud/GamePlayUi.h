#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/records/InventoryType.h"
#include "base/records/StorageId.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/InputTypes.h"
#include "kinds/entity/EntityEvent.h"
#include "screens/hud/BaseUISceneGameplay.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace Engine

namespace Varkendel {
class BaseCharacterEntity;
class BasePlayerCharacterEntity;
class IGameplayHudSources;
class UIBaseGameEntity;
class UICharacterEntity;
class UIDamageableEntity;
class UINpcDialog;
}  // namespace Varkendel

namespace GameAssets::Scripts::Avatar::UI::Scenes {

using Varkendel::BaseGameEntity;
using Varkendel::BasePlayerCharacterEntity;
using Varkendel::UiPanelBase;

// The gameplay scene's UI root: the avatar and car HUD (touch-control layouts, run mode, the
// dashboard), the six target panels over the selected entity, and every window entity and
// controller code may open. The player entity's events open the windows once the controller has
// set the root up; the controller calls the rest through IGamePlayUi.
//
// The first root of a world is the instance; a later one destroys itself. The instance is let
// go when its object is destroyed, so after a scene reload the controller makes a new one.
// References left unset are taken from children (by component where the window has a kind of its
// own, else by the child names in content/README.md).
class GamePlayUi : public Varkendel::BaseUISceneGameplay {
 public:
  static GamePlayUi* Instance();

  // Target panels.
  Engine::Ref<Varkendel::UICharacterEntity> uiTargetCharacter;
  Engine::Ref<Varkendel::UIBaseGameEntity> uiTargetNpc;
  Engine::Ref<Varkendel::UIBaseGameEntity> uiTargetItemDrop;
  Engine::Ref<Varkendel::UIDamageableEntity> uiTargetBuilding;
  Engine::Ref<Varkendel::UIDamageableEntity> uiTargetHarvestable;
  Engine::Ref<Varkendel::UIBaseGameEntity> uiTargetVehicle;
  // Windows.
  Engine::Ref<Varkendel::UINpcDialog> uiNpcDialog;
  Engine::Ref<UiPanelBase> uiRefineItem;
  Engine::Ref<UiPanelBase> uiDismantleItem;
  Engine::Ref<UiPanelBase> uiBulkDismantleItems;
  Engine::Ref<UiPanelBase> uiRepairItem;
  Engine::Ref<UiPanelBase> uiEnhanceSocketItem;
  Engine::Ref<UiPanelBase> uiConstructBuilding;
  Engine::Ref<UiPanelBase> uiCurrentBuilding;
  Engine::Ref<UiPanelBase> uiCurrentDoor;
  Engine::Ref<UiPanelBase> uiCurrentStorage;
  Engine::Ref<UiPanelBase> uiCurrentWorkbench;
  Engine::Ref<UiPanelBase> uiPlayerActivateMenu;
  Engine::Ref<UiPanelBase> uiDealingRequest;
  Engine::Ref<UiPanelBase> uiDealing;
  Engine::Ref<UiPanelBase> uiPartyInvitation;
  Engine::Ref<UiPanelBase> uiGuildInvitation;
  Engine::Ref<UiPanelBase> uiPlayerStorageItems;
  Engine::Ref<UiPanelBase> uiGuildStorageItems;
  Engine::Ref<UiPanelBase> uiBuildingStorageItems;
  Engine::Ref<UiPanelBase> uiBuildingCampfireItems;
  Engine::Ref<UiPanelBase> uiBuildingCraftItems;
  Engine::Ref<UiPanelBase> uiIsWarping;
  // The owning player's inventory, opened and closed by the HUD's inventory button and key.
  Engine::Ref<UiPanelBase> uiInventory;
  Engine::KeyCode inventoryKey = Engine::KeyCode::I;
  // The owning player's equipment, opened and closed by the HUD's equipment button and key; the
  // bulk sell and dismantle windows open from the inventory's buttons, repair-all from the
  // equipment window's.
  Engine::Ref<UiPanelBase> uiEquipItems;
  Engine::Ref<UiPanelBase> uiBulkSellItems;
  Engine::Ref<UiPanelBase> uiRepairEquipItems;
  Engine::KeyCode equipmentKey = Engine::KeyCode::U;
  // The owning player's quest log, opened and closed by the HUD's quests button and key.
  Engine::Ref<UiPanelBase> uiQuests;
  Engine::KeyCode questsKey = Engine::KeyCode::J;
  // The social windows, each opened and closed by its HUD button and key: the party ("PartyButton",
  // T: P is the photo camera's), the guild ("GuildButton", G), the friends ("FriendsButton", O);
  // the character search opens from the friend window's button "FindCharacters".
  Engine::Ref<UiPanelBase> uiParty;
  Engine::Ref<UiPanelBase> uiGuild;
  Engine::Ref<UiPanelBase> uiFriends;
  Engine::Ref<UiPanelBase> uiFindCharacters;
  Engine::KeyCode partyKey = Engine::KeyCode::T;
  Engine::KeyCode guildKey = Engine::KeyCode::G;
  Engine::KeyCode friendsKey = Engine::KeyCode::O;
  // The owning player's skill window, opened and closed by the HUD's skills button and key.
  Engine::Ref<UiPanelBase> uiSkills;
  Engine::KeyCode skillsKey = Engine::KeyCode::K;
  // The hotkey bar, shown while a character of this client is set up; each key of `hotkeyKeys`
  // uses the slot at its place on the bar (the bar's children with a "Use" button, in order).
  Engine::Ref<UiPanelBase> uiHotkeys;
  std::vector<Engine::KeyCode> hotkeyKeys = {Engine::KeyCode::Alpha1, Engine::KeyCode::Alpha2, Engine::KeyCode::Alpha3,
                                             Engine::KeyCode::Alpha4, Engine::KeyCode::Alpha5, Engine::KeyCode::Alpha6,
                                             Engine::KeyCode::Alpha7, Engine::KeyCode::Alpha8, Engine::KeyCode::Alpha9,
                                             Engine::KeyCode::Alpha0};
  // HUD objects.
  Engine::Ref<Engine::GameObject> gamePlayUi;
  Engine::Ref<Engine::GameObject> avatarControls;
  Engine::Ref<Engine::GameObject> vehicleControls;
  Engine::Ref<Engine::Behaviour> uiDashboardDisplay;  // an IVehicleDashboard
  Engine::Ref<Engine::GameObject> runModeOn;
  Engine::Ref<Engine::GameObject> runModeOff;
  Engine::Ref<Engine::GameObject> characterControlsPanel;
  Engine::Ref<Engine::GameObject> buttonsControlsPanel;
  Engine::Ref<Engine::GameObject> tiltControlsPanel;
  Engine::Ref<Engine::GameObject> wheelControlsPanel;
  // The crosshair element (child "Crosshair") and the scope picture (child "ZoomCrosshair").
  Engine::Ref<Engine::RectTransform> crosshair;
  Engine::Ref<Engine::Image> zoomCrosshair;
  int32_t controlsMode = 0;

  Engine::Event<> onCharacterDead;
  Engine::Event<> onCharacterRespawn;
  Engine::Event<BaseGameEntity*> onShowConstructBuildingDialog;
  Engine::Event<> onHideConstructBuildingDialog;
  Engine::Event<BaseGameEntity*> onShowCurrentBuildingDialog;
  Engine::Event<> onHideCurrentBuildingDialog;

  GamePlayUi();
  ~GamePlayUi() override;

  template <class V>
  void Fields(V& v) {
    BaseUISceneGameplay::Fields(v);
    v("controlsMode", controlsMode);
    v("inventoryKey", inventoryKey);
    v("equipmentKey", equipmentKey);
    v("questsKey", questsKey);
    v("partyKey", partyKey);
    v("guildKey", guildKey);
    v("friendsKey", friendsKey);
    v("skillsKey", skillsKey);
    v("hotkeyKeys", hotkeyKeys);
  }

  const std::vector<Engine::Ref<UiPanelBase>>& NpcDialogs() const { return npcDialogs_; }

  // Control layouts: 0 buttons, 1 tilt, 2 wheel, 3 joystick (on the buttons panel); any other
  // index shows none and is still kept.
  void SelectControlsMode(int32_t index) override;
  void ShowVehicleControls(bool show);
  void ShowAvatarControls(bool show);
  void ShowGamePlayUi(bool show);
  void ShowRunMode(bool show);

  // ---- IGamePlayUi ----
  void SetTargetEntity(BaseGameEntity* entity) override;
  void SetActivePlayerCharacter(BaseGameEntity* playerCharacter) override;
  void ShowConstructBuildingDialog(BaseGameEntity* building) override;
  void HideConstructBuildingDialog() override;
  void ShowCurrentBuildingDialog(BaseGameEntity* building) override;
  void HideCurrentBuildingDialog() override;
  void HideNpcDialog() override;
  void ShowWorkbenchDialog(BaseGameEntity* workbench) override;
  void OnControllerSetup(BaseGameEntity* characterEntity) override;
  void OnControllerDesetup(BaseGameEntity* characterEntity) override;
  Varkendel::IVehicleDashboard* VehicleDashboard() const override;
  Engine::RectTransform* CrosshairElement() const override;
  Engine::Image* ZoomCrosshairImage() const override;

  void SetTargetCharacter(Varkendel::BaseCharacterEntity* entity);
  void SetTargetNpc(BaseGameEntity* entity);
  void SetTargetItemDrop(BaseGameEntity* entity);
  void SetTargetBuilding(BaseGameEntity* entity);
  void SetTargetHarvestable(BaseGameEntity* entity);
  void SetTargetVehicle(BaseGameEntity* entity);

  // A registered dialog id shows the NPC dialog; any other id hides it.
  void ShowNpcDialog(int32_t npcDialogDataId);
  void AddNpcDialog(UiPanelBase* npcDialog);
  void OnShowNpcRefineItem();
  void OnShowNpcDismantleItem();
  void OnShowNpcRepairItem();
  // The storage the server opened: the one window of its kind shows (a campfire before a
  // storage building); an unknown kind or object shows none.
  void OnShowStorage(Varkendel::StorageType storageType, uint32_t objectId, int16_t weightLimit, int16_t slotLimit);

  void ShowRefineItemDialog(::InventoryType inventoryType, int32_t indexOfData);
  void ShowDismantleItemDialog(::InventoryType inventoryType, int32_t indexOfData);
  void ShowRepairItemDialog(::InventoryType inventoryType, int32_t indexOfData);
  void ShowEnhanceSocketItemDialog(::InventoryType inventoryType, int32_t indexOfData);

  bool IsShopDialogVisible();
  bool IsRefineItemDialogVisible();
  bool IsDismantleItemDialogVisible();
  bool IsRepairItemDialogVisible();
  bool IsEnhanceSocketItemDialogVisible();
  bool IsStorageDialogVisible();
  bool IsDealingDialogVisibleWithDealingState();

  void OnShowDealingRequest(BasePlayerCharacterEntity* other);
  void OnShowDealing(BasePlayerCharacterEntity* other);
  void OnShowPartyInvitation(BasePlayerCharacterEntity* other);
  void OnShowGuildInvitation(BasePlayerCharacterEntity* other);

  void OnCharacterDead();
  void OnCharacterRespawn();
  void OnIsWarpingChange(bool isWarping);
  // The dead state's buttons: the owning character asks the server to respawn it (only while it
  // is dead); the running host stops.
  void OnClickRespawn();
  void OnClickExit();

  // Whether the handlers of a controller's character are on (its events open the windows).
  bool HasControllerHandlers() const { return static_cast<bool>(subscriptions_); }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void ToggleInventory();
  void ToggleEquipment();
  void ToggleQuests();
  void BindSocialWindows();
  void BindToggleButton(Engine::GameObject* owner, const char* name, Engine::Ref<UiPanelBase> GamePlayUi::*window);
  void PollSocialKeys();
  void ToggleSkills();
  // Presses the use button of the bar's slot at `place`; false when there is none.
  bool UseHotkeySlot(size_t place);

 private:
  struct Subscriptions;
  void BindChildren();
  void ShowItemDialog(Engine::Ref<UiPanelBase>& dialog, ::InventoryType inventoryType, int32_t index, bool listed);
  void ShowWithOther(Engine::Ref<UiPanelBase>& window, BasePlayerCharacterEntity* other);
  void BindDashboard();
  Varkendel::IGameplayHudSources& Sources();

  void BindDeadControls();
  void BindInventory();
  void BindItemWindows();
  void BindSkillWindows();
  void ReadSkillKeys();
  void ShowHotkeys(bool show);

  std::vector<Engine::Ref<UiPanelBase>> npcDialogs_;
  Engine::Ref<Engine::GameObject> deadControls_;  // shown from death to respawn
  std::unique_ptr<Subscriptions> subscriptions_;
  std::unique_ptr<Varkendel::IGameplayHudSources> defaultSources_;
};

}  // namespace GameAssets::Scripts::Avatar::UI::Scenes
