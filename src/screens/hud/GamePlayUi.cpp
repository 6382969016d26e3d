/*
 * Joins the gameplay HUD to the player's character: it finds windows and buttons by child name,
 * opens windows in answer to character events, and polls keys and HUD state each frame. Awake
 * binds the children; OnControllerSetup then subscribes to one character's events, and
 * OnControllerDesetup or OnDestroy ends that. Windows opened through NPCs, storages or workbenches
 * are collected in npcDialogs_ so HideNpcDialog can close them together. Window references may
 * stay null, and the methods that use them then skip that window.
 */
#include "screens/hud/GamePlayUi.h"

#include <algorithm>

#include "base/utils/DevExtUtils.h"
#include "base/utils/GenericUtils.h"
#include "definitions/core/GameInstance.h"
#include "definitions/world/BaseNpcDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "kinds/hud_api/IVehicleDashboard.h"
#include "kinds/types/GameEntityTypes.h"
#include "net/BaseGameNetworkManager.h"
#include "net/SessionEntities.h"
#include "progress/save/GameData.h"
#include "screens/character/UINpcDialog.h"
#include "screens/hud/IDealingWindow.h"
#include "screens/hud/IGameplayHudSources.h"
#include "screens/hud/IStorageWindow.h"
#include "screens/hud/PlayerManagerHudSources.h"
#include "screens/hud/UICharacterEntity.h"
#include "screens/hud/UIGameEntityPanels.h"
#include "screens/service/MedicalEvacuationScreen.h"
#include "ui/kit/UIDataRecords.h"
#include "ui/kit/UISelectionEntry.h"

namespace GameAssets::Scripts::Avatar::UI::Scenes {

using Varkendel::BindNamedText;
using Varkendel::FindNamedChild;
using Varkendel::IGameplayHudSources;
using Varkendel::IGamePlayUi;

namespace {

// A reference assigned beforehand is kept, so the name lookup fills gaps only. If the child or its
// component is missing the reference stays null.
template <class C>
void BindNamed(Engine::Ref<C>& ref, Engine::GameObject& owner, const char* name) {
  if (ref) return;
  if (Engine::GameObject* child = FindNamedChild(owner, name)) ref = child->GetComponent<C>();
}
void BindObject(Engine::Ref<Engine::GameObject>& ref, Engine::GameObject& owner, const char* name) {
  if (!ref) ref = FindNamedChild(owner, name);
}
// Update asks for these states every frame; SetActive is called only when the wanted state differs
// from what ActiveInHierarchy reports.
void SetActiveIfChanged(const Engine::Ref<Engine::GameObject>& ref, bool active) {
  Engine::GameObject* go = ref.Get();
  if (go && go->ActiveInHierarchy() != active) go->SetActive(active);
}
// An unset or destroyed window counts as not visible, so a true result also means Get() can be
// dereferenced.
bool Visible(const Engine::Ref<UiPanelBase>& ref) {
  UiPanelBase* panel = ref.Get();
  return panel && panel->IsVisible();
}
void HideIfSet(const Engine::Ref<UiPanelBase>& ref) {
  if (UiPanelBase* panel = ref.Get()) panel->Hide();
}
// Windows that show a record take it through their entry face; others only show.
void SetWindowData(UiPanelBase& window, const std::any& data) {
  if (auto* entry = dynamic_cast<Varkendel::IUISelectionEntry*>(&window)) entry->SetData(data);
}

}  // namespace

// The twelve handlers on one character's events; they end with the root or on desetup.
struct GamePlayUi::Subscriptions {
  // Turns null when the character is destroyed, which the removers rely on.
  Engine::Ref<BasePlayerCharacterEntity> character;
  std::vector<std::function<void()>> removers;

  // Keeps the event by reference and pairs it with its handle, so the event must be a member of
  // the character held above. The captured this is the Subscriptions object, which therefore must
  // not be moved or copied once handlers are added.
  template <class E, class F>
  void Add(E& event, F&& fn) {
    const auto handle = event.Add(std::forward<F>(fn));
    removers.emplace_back([this, &event, handle] {
      // Once the character is gone its events are gone with it and the reference dangles, so
      // removal is skipped.
      if (character) event.Remove(handle);
    });
  }
  ~Subscriptions() {
    for (auto& remove : removers) remove();
  }
};

// Defaulted here, below the full definition of Subscriptions, because destroying the unique_ptr
// that holds it needs the complete type.
GamePlayUi::GamePlayUi() = default;
GamePlayUi::~GamePlayUi() = default;

// Null both without a current world and before a root has registered itself in Awake.
GamePlayUi* GamePlayUi::Instance() {
  Engine::World* world = Engine::World::CurrentOrNull();
  return world ? world->Single<GamePlayUi>() : nullptr;
}

void GamePlayUi::Awake() {
  Engine::World& world = GetWorld();
  // The first root to wake stays the registered one; a later one schedules its own destruction and
  // leaves both registrations alone.
  if (GamePlayUi* existing = world.Single<GamePlayUi>(); existing && existing != this) {
    world.Destroy(&GetGameObject());  // at the end of the frame; the set-up below still runs
  } else {
    world.RegisterSingle<GamePlayUi>(this);
    world.RegisterSingle<IGamePlayUi>(this);
  }
  // Binding comes before SelectControlsMode, which needs the layout panels; the extension methods
  // run last and find a root that is set up.
  BindChildren();
  controlsMode = Progress::GameData::GetControlsMode(0);
  SelectControlsMode(controlsMode);
  Varkendel::DevExtUtils::InvokeInstanceDevExtMethods(this, "Awake");
}

void GamePlayUi::OnDestroy() {
  Varkendel::DevExtUtils::InvokeInstanceDevExtMethods(this, "OnDestroy");
  // The handlers capture this root, so they are taken off the character before the root goes;
  // otherwise its next event would call into a destroyed object.
  subscriptions_.reset();
  Engine::World& world = GetWorld();
  world.UnregisterSingle<GamePlayUi>(this);
  world.UnregisterSingle<IGamePlayUi>(this);
}

// Order matters here: the fallbacks copy references bound just before them, and the later Bind
// calls search inside windows found earlier.
void GamePlayUi::BindChildren() {
  Engine::GameObject& self = GetGameObject();
  if (!uiNpcDialog) uiNpcDialog = self.GetComponentInChildren<Varkendel::UINpcDialog>(true);
  BindNamed(uiRefineItem, self, "RefineItem");
  BindNamed(uiDismantleItem, self, "DismantleItem");
  BindNamed(uiBulkDismantleItems, self, "BulkDismantleItems");
  BindNamed(uiRepairItem, self, "RepairItem");
  BindNamed(uiEnhanceSocketItem, self, "EnhanceSocketItem");
  BindNamed(uiConstructBuilding, self, "ConstructBuilding");
  BindNamed(uiCurrentBuilding, self, "CurrentBuilding");
  BindNamed(uiCurrentDoor, self, "CurrentDoor");
  BindNamed(uiCurrentStorage, self, "CurrentStorage");
  BindNamed(uiCurrentWorkbench, self, "CurrentWorkbench");
  // Runs after the name lookups, so a panel of its own wins. Without one, doors, storages and
  // workbenches share the general building panel, and several references may then point at one
  // object.
  if (!uiCurrentDoor) uiCurrentDoor = uiCurrentBuilding;
  if (!uiCurrentStorage) uiCurrentStorage = uiCurrentBuilding;
  if (!uiCurrentWorkbench) uiCurrentWorkbench = uiCurrentBuilding;
  BindNamed(uiPlayerActivateMenu, self, "PlayerActivateMenu");
  BindNamed(uiDealingRequest, self, "DealingRequest");
  BindNamed(uiDealing, self, "Dealing");
  BindNamed(uiPartyInvitation, self, "PartyInvitation");
  BindNamed(uiGuildInvitation, self, "GuildInvitation");
  BindNamed(uiPlayerStorageItems, self, "PlayerStorageItems");
  BindNamed(uiGuildStorageItems, self, "GuildStorageItems");
  BindNamed(uiBuildingStorageItems, self, "BuildingStorageItems");
  // A scene with a single storage window serves player, guild and building storage with it. The
  // campfire window has no such fallback.
  if (!uiGuildStorageItems) uiGuildStorageItems = uiPlayerStorageItems;
  if (!uiBuildingStorageItems) uiBuildingStorageItems = uiPlayerStorageItems;
  BindNamed(uiBuildingCampfireItems, self, "BuildingCampfireItems");
  BindNamed(uiBuildingCraftItems, self, "BuildingCraftItems");
  // Scene data of the template: target panels, the warp notice, the HUD objects.
  BindNamed(uiTargetCharacter, self, "TargetCharacter");
  BindNamed(uiTargetNpc, self, "TargetNpc");
  BindNamed(uiTargetItemDrop, self, "TargetItemDrop");
  BindNamed(uiTargetBuilding, self, "TargetBuilding");
  BindNamed(uiTargetHarvestable, self, "TargetHarvestable");
  BindNamed(uiTargetVehicle, self, "TargetVehicle");
  BindNamed(uiIsWarping, self, "IsWarping");
  BindObject(gamePlayUi, self, "Hud");
  BindObject(avatarControls, self, "AvatarControls");
  BindObject(vehicleControls, self, "VehicleControls");
  BindObject(runModeOn, self, "RunModeOn");
  BindObject(runModeOff, self, "RunModeOff");
  BindObject(characterControlsPanel, self, "CharacterControls");
  BindObject(buttonsControlsPanel, self, "ButtonsControls");
  BindObject(tiltControlsPanel, self, "TiltControls");
  BindObject(wheelControlsPanel, self, "WheelControls");
  BindNamed(crosshair, self, "Crosshair");
  BindNamed(zoomCrosshair, self, "ZoomCrosshair");
  // The dashboard is recognised by its interface and not by a child name; the first match in
  // search order is taken.
  if (!uiDashboardDisplay)
    for (Engine::Behaviour* b : self.GetComponentsInChildren<Engine::Behaviour>(true))
      if (dynamic_cast<Varkendel::IVehicleDashboard*>(b)) {
        uiDashboardDisplay = b;
        break;
      }
  if (!combatTextTransform)
    if (Engine::GameObject* texts = FindNamedChild(self, "CombatTexts")) combatTextTransform = &texts->GetTransform();
  BindDeadControls();
  // Must precede BindItemWindows, which looks for the bulk sell and bulk dismantle buttons below
  // the inventory window.
  BindInventory();
  BindItemWindows();
  BindSocialWindows();
  BindSkillWindows();
}

// The window "Inventory" and the HUD's button "InventoryButton" that opens and closes it.
void GamePlayUi::BindInventory() {
  Engine::GameObject& self = GetGameObject();
  // The button handler calls ToggleInventory, which reads uiInventory at the press, so the button
  // does nothing while no window is set.
  BindNamed(uiInventory, self, "Inventory");
  if (Engine::GameObject* open = FindNamedChild(self, "InventoryButton"))
    if (auto* button = open->GetComponent<Engine::Button>()) button->onClick.Add([this] { ToggleInventory(); });
  // The quest log "Quests" and its button "QuestsButton", likewise.
  BindNamed(uiQuests, self, "Quests");
  if (Engine::GameObject* open = FindNamedChild(self, "QuestsButton"))
    if (auto* button = open->GetComponent<Engine::Button>()) button->onClick.Add([this] { ToggleQuests(); });
}

void GamePlayUi::ToggleInventory() {
  if (UiPanelBase* inventory = uiInventory.Get()) inventory->Toggle();
}

// The windows "Equipment", "BulkSellItems" and "RepairEquipItems"; the HUD's button
// "EquipmentButton" toggles the equipment, the inventory's buttons "BulkSell" and "BulkDismantle"
// and the equipment's button "RepairAll" toggle the windows they name.
void GamePlayUi::BindItemWindows() {
  Engine::GameObject& self = GetGameObject();
  BindNamed(uiEquipItems, self, "Equipment");
  BindNamed(uiBulkSellItems, self, "BulkSellItems");
  BindNamed(uiRepairEquipItems, self, "RepairEquipItems");
  BindToggleButton(&self, "EquipmentButton", &GamePlayUi::uiEquipItems);
  // These buttons sit inside the inventory window; without that window the owner is null and
  // BindToggleButton attaches nothing.
  UiPanelBase* inventory = uiInventory.Get();
  BindToggleButton(inventory ? &inventory->GetGameObject() : nullptr, "BulkSell", &GamePlayUi::uiBulkSellItems);
  BindToggleButton(inventory ? &inventory->GetGameObject() : nullptr, "BulkDismantle",
                   &GamePlayUi::uiBulkDismantleItems);
  // Read after uiEquipItems was bound above, since the repair button is looked up below the
  // equipment window.
  UiPanelBase* equipment = uiEquipItems.Get();
  BindToggleButton(equipment ? &equipment->GetGameObject() : nullptr, "RepairAll", &GamePlayUi::uiRepairEquipItems);
}

void GamePlayUi::ToggleEquipment() {
  if (UiPanelBase* equipment = uiEquipItems.Get()) equipment->Toggle();
}

void GamePlayUi::ToggleQuests() {
  if (UiPanelBase* quests = uiQuests.Get()) quests->Toggle();
}

// The button `name` below `owner` opens and closes the window.
void GamePlayUi::BindToggleButton(Engine::GameObject* owner, const char* name,
                                  Engine::Ref<UiPanelBase> GamePlayUi::*window) {
  // A null owner, a missing child and a child without a Button all end the same way: no handler is
  // added.
  Engine::GameObject* child = owner ? FindNamedChild(*owner, name) : nullptr;
  auto* button = child ? child->GetComponent<Engine::Button>() : nullptr;
  if (!button) return;
  // Captures which member to read, not the window it holds now, so a window assigned after binding
  // is still the one toggled.
  button->onClick.Add([this, window] {
    if (UiPanelBase* w = (this->*window).Get()) w->Toggle();
  });
}

// The windows "Party", "Guild", "Friends" and "FindCharacters", toggled by the HUD's buttons
// "PartyButton", "GuildButton" and "FriendsButton" and the friend window's "FindCharacters".
void GamePlayUi::BindSocialWindows() {
  Engine::GameObject& self = GetGameObject();
  BindNamed(uiParty, self, "Party");
  BindNamed(uiGuild, self, "Guild");
  BindNamed(uiFriends, self, "Friends");
  BindNamed(uiFindCharacters, self, "FindCharacters");
  BindToggleButton(&self, "PartyButton", &GamePlayUi::uiParty);
  BindToggleButton(&self, "GuildButton", &GamePlayUi::uiGuild);
  BindToggleButton(&self, "FriendsButton", &GamePlayUi::uiFriends);
  // Must follow the binding of uiFriends: the character search button is looked up below that
  // window, not below the root.
  UiPanelBase* friends = uiFriends.Get();
  BindToggleButton(friends ? &friends->GetGameObject() : nullptr, "FindCharacters", &GamePlayUi::uiFindCharacters);
}

void GamePlayUi::PollSocialKeys() {
  Engine::Input& input = Engine::Input::Of(GetWorld());
  // The windows are read afresh on each poll. The routes are independent, so two windows given the
  // same key both toggle on one press.
  const std::pair<Engine::KeyCode, UiPanelBase*> routes[] = {
      {partyKey, uiParty.Get()}, {guildKey, uiGuild.Get()}, {friendsKey, uiFriends.Get()}};
  for (const auto& [key, window] : routes)
    if (window && key != Engine::KeyCode::None && input.GetKeyDown(key)) window->Toggle();
}

// The template's dead-state panel "DeadControls" with its buttons "Respawn" and "Exit": shown on
// death, hidden on respawn. The buttons and events live and go with the root.
void GamePlayUi::BindDeadControls() {
  Engine::GameObject* panel = FindNamedChild(GetGameObject(), "DeadControls");
  // Without the panel nothing is attached, and death and respawn are still announced through the
  // root's events.
  if (!panel) return;
  deadControls_ = panel;
  if (Engine::GameObject* respawn = FindNamedChild(*panel, "Respawn"))
    if (auto* button = respawn->GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickRespawn(); });
  if (Engine::GameObject* exit = FindNamedChild(*panel, "Exit"))
    if (auto* button = exit->GetComponent<Engine::Button>()) button->onClick.Add([this] { OnClickExit(); });
  // Listens to the root's own events, not the character's, so the handlers stay valid when the
  // controller moves to another character. Pressing Respawn does not hide the panel; that waits
  // for the respawn event.
  onCharacterDead.Add([this] {
    if (Engine::GameObject* go = deadControls_.Get()) go->SetActive(true);
  });
  onCharacterRespawn.Add([this] {
    if (Engine::GameObject* go = deadControls_.Get()) go->SetActive(false);
  });
}

// The registered source is looked up on every call, so one registered later replaces the default
// at once. The default is built on first need and then reused.
IGameplayHudSources& GamePlayUi::Sources() {
  if (IGameplayHudSources* registered = IGameplayHudSources::Registered(GetWorld())) return *registered;
  if (!defaultSources_) defaultSources_ = std::make_unique<Varkendel::PlayerManagerHudSources>();
  return *defaultSources_;
}

// ---- HUD ----

void GamePlayUi::SelectControlsMode(int32_t index) {
  // All four are switched off first, so changing from tilt to wheel leaves no old layout showing.
  // Index 2, for example, ends with the character and wheel panels on.
  for (const auto* panel : {&characterControlsPanel, &buttonsControlsPanel, &tiltControlsPanel, &wheelControlsPanel})
    if (Engine::GameObject* go = panel->Get()) go->SetActive(false);
  const Engine::Ref<Engine::GameObject>* layout = nullptr;
  switch (index) {
    case 0:
    case 3: layout = &buttonsControlsPanel; break;  // the joystick layout has no panel of its own
    case 1: layout = &tiltControlsPanel; break;
    case 2: layout = &wheelControlsPanel; break;
    default: break;
  }
  // An unknown index leaves the four panels off, but it is still stored in controlsMode below.
  if (layout) {
    if (Engine::GameObject* go = characterControlsPanel.Get()) go->SetActive(true);
    if (Engine::GameObject* go = layout->Get()) go->SetActive(true);
  }
  controlsMode = index;
}

void GamePlayUi::ShowVehicleControls(bool show) { SetActiveIfChanged(vehicleControls, show); }
void GamePlayUi::ShowAvatarControls(bool show) { SetActiveIfChanged(avatarControls, show); }
void GamePlayUi::ShowGamePlayUi(bool show) { SetActiveIfChanged(gamePlayUi, show); }

// Just the "on" object is compared with the wanted state. If it is inactive and show is true, it
// is switched on and its counterpart off; if the two already agree, neither object is touched.
void GamePlayUi::ShowRunMode(bool show) {
  Engine::GameObject* on = runModeOn.Get();
  const bool onActive = on && on->ActiveInHierarchy();
  if (show == onActive) return;
  if (on) on->SetActive(show);
  if (Engine::GameObject* off = runModeOff.Get()) off->SetActive(!show);
}

void GamePlayUi::Update() {
  IGameplayHudSources& sources = Sources();
  // Until the sources are ready the whole frame is skipped, including key polling and the release
  // of combat texts.
  if (!sources.Ready()) return;
  if (sources.HudHidingScreenVisible()) {
    ShowVehicleControls(false);
    ShowAvatarControls(false);
    ShowGamePlayUi(false);
  } else {
    constexpr int32_t kDriving = 2;
    // Vehicle and avatar controls are opposites: state 2 shows the first and hides the second, and
    // any other state does the reverse.
    const bool driving = sources.CharacterState() == kDriving;
    ShowVehicleControls(driving);
    ShowAvatarControls(!driving);
    ShowGamePlayUi(true);
  }
  ShowRunMode(sources.Sprint());
  // While an input field has focus, typed letters must not toggle windows, so the frame ends here.
  // Combat texts stay queued meanwhile and go out afterwards at their usual pace.
  if (Varkendel::GenericUtils::IsFocusInputField()) return;
  // Called directly because this override takes the place of the base Update, which would
  // otherwise pump the queues.
  PumpCombatTexts();
  // KeyCode::None marks a window without a key and is tested before the input is read.
  if (inventoryKey != Engine::KeyCode::None && Engine::Input::Of(GetWorld()).GetKeyDown(inventoryKey))
    ToggleInventory();
  if (equipmentKey != Engine::KeyCode::None && Engine::Input::Of(GetWorld()).GetKeyDown(equipmentKey))
    ToggleEquipment();
  if (questsKey != Engine::KeyCode::None && Engine::Input::Of(GetWorld()).GetKeyDown(questsKey)) ToggleQuests();
  PollSocialKeys();
  ReadSkillKeys();
}

// ---- target panels ----

void GamePlayUi::SetTargetEntity(BaseGameEntity* entity) {
  // Null is the call that closes all six target panels. A real entity opens the panels that fit it
  // and leaves the others as they are.
  if (!entity) {
    SetTargetCharacter(nullptr);
    SetTargetNpc(nullptr);
    SetTargetItemDrop(nullptr);
    SetTargetBuilding(nullptr);
    SetTargetHarvestable(nullptr);
    SetTargetVehicle(nullptr);
    return;
  }
  // The tests are independent, not an else chain, so an entity that passes several casts fills
  // several panels.
  if (auto* character = dynamic_cast<Varkendel::BaseCharacterEntity*>(entity)) SetTargetCharacter(character);
  if (dynamic_cast<Varkendel::NpcEntity*>(entity)) SetTargetNpc(entity);
  if (dynamic_cast<Varkendel::BaseItemDropEntity*>(entity)) SetTargetItemDrop(entity);
  if (dynamic_cast<Varkendel::BuildingEntity*>(entity)) SetTargetBuilding(entity);
  // Harvestables are not told by their type alone: the entity must be damageable and also return
  // something from AsHarvestableEntity.
  if (auto* damageable = dynamic_cast<Varkendel::DamageableEntity*>(entity);
      damageable && damageable->AsHarvestableEntity())
    SetTargetHarvestable(entity);
  if (dynamic_cast<Varkendel::VehicleEntity*>(entity)) SetTargetVehicle(entity);
}

namespace {
// The entity is set before Show, so the panel does not open on its previous target.
template <class Panel, class T>
void SetTarget(const Engine::Ref<Panel>& ref, T* entity) {
  Panel* panel = ref.Get();
  if (!panel) return;
  if (!entity) {
    panel->Hide();
    return;
  }
  panel->SetEntity(entity);
  panel->Show();
}
}  // namespace

void GamePlayUi::SetTargetCharacter(Varkendel::BaseCharacterEntity* entity) {
  // Cleared on every call and before the entity is handed over, so the panel already has the flag
  // off when it takes the new target.
  if (Varkendel::UICharacterEntity* panel = uiTargetCharacter.Get()) panel->hideWhileDead = false;
  SetTarget(uiTargetCharacter, entity);
}
void GamePlayUi::SetTargetNpc(BaseGameEntity* entity) { SetTarget(uiTargetNpc, entity); }
void GamePlayUi::SetTargetItemDrop(BaseGameEntity* entity) { SetTarget(uiTargetItemDrop, entity); }
void GamePlayUi::SetTargetBuilding(BaseGameEntity* entity) { SetTarget(uiTargetBuilding, entity); }
void GamePlayUi::SetTargetHarvestable(BaseGameEntity* entity) { SetTarget(uiTargetHarvestable, entity); }
void GamePlayUi::SetTargetVehicle(BaseGameEntity* entity) { SetTarget(uiTargetVehicle, entity); }

void GamePlayUi::SetActivePlayerCharacter(BaseGameEntity* playerCharacter) {
  UiPanelBase* menu = uiPlayerActivateMenu.Get();
  if (!menu) return;
  // Wrapped as a reference to the base entity type, because a std::any can be read back only as
  // exactly the type put in.
  SetWindowData(*menu, std::any(Engine::Ref<BaseGameEntity>(playerCharacter)));
  menu->Show();
}

// ---- NPC-opened windows ----

void GamePlayUi::ShowNpcDialog(int32_t npcDialogDataId) {
  Varkendel::UINpcDialog* dialog = uiNpcDialog.Get();
  if (!dialog) return;
  BaseNpcDialog* node = nullptr;
  // An id without a dialog node closes the window, so a server can end a conversation by sending
  // such an id.
  if (!Varkendel::GameInstance::NpcDialogs().TryGetValue(npcDialogDataId, node) || !node) {
    dialog->Hide();
    return;
  }
  // The cast to a const pointer fixes which SetData overload or parameter type is used; the data
  // goes in before the window opens.
  dialog->SetData(static_cast<const BaseNpcDialog*>(node));
  dialog->Show();
  AddNpcDialog(dialog);
}

void GamePlayUi::AddNpcDialog(UiPanelBase* npcDialog) {
  if (!npcDialog) return;
  const Engine::Ref<UiPanelBase> ref(npcDialog);
  // A window is listed once however often it is shown, for example when one conversation passes
  // through several nodes. It keeps its first position in the closing order.
  if (std::find(npcDialogs_.begin(), npcDialogs_.end(), ref) == npcDialogs_.end()) npcDialogs_.push_back(ref);
}

void GamePlayUi::HideNpcDialog() {
  // Hiding one may open or close another: walk a copy, last opened first.
  const std::vector<Engine::Ref<UiPanelBase>> dialogs = std::move(npcDialogs_);
  // The standard does not promise that a moved-from vector is empty, so it is cleared. Windows
  // added while the loop runs go into this new list and are left open.
  npcDialogs_.clear();
  // If the conversation opened first and the repair window second, repair is hidden first.
  // Visibility is tested just before each Hide, as an earlier one may have closed or destroyed the
  // window.
  for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
    if (Visible(*it)) it->Get()->Hide();
}

void GamePlayUi::ShowItemDialog(Engine::Ref<UiPanelBase>& dialog, ::InventoryType inventoryType, int32_t index,
                                bool listed) {
  // Common path of the item windows: hand over the item, show, raise. With listed true the window
  // also closes with the NPC dialogs; opened from an item card it stays until closed by other
  // means.
  UiPanelBase* window = dialog.Get();
  if (!window) return;
  SetWindowData(*window, std::any(Varkendel::UIOwningCharacterItemData(inventoryType, index)));
  window->Show();
  // Drawn over the window whose card opened it (the inventory, the equipment or a storage).
  window->GetGameObject().GetTransform().SetAsLastSibling();
  if (listed) AddNpcDialog(window);
}

// The NPC routes name no particular item of the player's, unlike the Show...ItemDialog methods
// below, which pass on the caller's type and index.
void GamePlayUi::OnShowNpcRefineItem() { ShowItemDialog(uiRefineItem, ::InventoryType::NonEquipItems, -1, true); }
void GamePlayUi::OnShowNpcDismantleItem() { ShowItemDialog(uiDismantleItem, ::InventoryType::NonEquipItems, -1, true); }
void GamePlayUi::OnShowNpcRepairItem() { ShowItemDialog(uiRepairItem, ::InventoryType::NonEquipItems, -1, true); }

void GamePlayUi::ShowRefineItemDialog(::InventoryType type, int32_t index) {
  ShowItemDialog(uiRefineItem, type, index, false);
}
void GamePlayUi::ShowDismantleItemDialog(::InventoryType type, int32_t index) {
  ShowItemDialog(uiDismantleItem, type, index, false);
}
void GamePlayUi::ShowRepairItemDialog(::InventoryType type, int32_t index) {
  ShowItemDialog(uiRepairItem, type, index, false);
}
void GamePlayUi::ShowEnhanceSocketItemDialog(::InventoryType type, int32_t index) {
  ShowItemDialog(uiEnhanceSocketItem, type, index, false);
}

void GamePlayUi::ShowWorkbenchDialog(BaseGameEntity* workbench) {
  UiPanelBase* window = uiBuildingCraftItems.Get();
  if (!window) return;
  // A window that knows workbenches receives the entity and shows itself; any other is simply
  // shown.
  if (auto* craft = dynamic_cast<Varkendel::IWorkbenchCraftWindow*>(window)) craft->ShowForWorkbench(workbench);
  else window->Show();
  AddNpcDialog(window);
}

void GamePlayUi::OnShowStorage(Varkendel::StorageType storageType, uint32_t objectId, int16_t weightLimit,
                               int16_t slotLimit) {
  // The storage windows close before the request is examined, so a building that cannot be found
  // or an unknown type leaves them closed. Closing first also matters where several references
  // share one window.
  HideIfSet(uiPlayerStorageItems);
  HideIfSet(uiGuildStorageItems);
  HideIfSet(uiBuildingStorageItems);
  HideIfSet(uiBuildingCampfireItems);
  UiPanelBase* window = nullptr;
  BaseGameEntity* building = nullptr;
  switch (storageType) {
    case Varkendel::StorageType::Building: {
      Varkendel::BaseGameNetworkManager* manager = Varkendel::BaseGameNetworkManager::Instance();
      // The object id is resolved among the spawned entities and must name a building; an id of
      // another kind gives null and ends the call.
      building = manager ? manager->FindSpawned<Varkendel::BuildingEntity>(objectId) : nullptr;
      if (!building) return;
      // A campfire is also a storage: it is tested first.
      if (dynamic_cast<Varkendel::ICampFireBuilding*>(building)) window = uiBuildingCampfireItems.Get();
      else if (dynamic_cast<Varkendel::IStorageEntity*>(building)) window = uiBuildingStorageItems.Get();
      break;
    }
    case Varkendel::StorageType::Guild: window = uiGuildStorageItems.Get(); break;
    case Varkendel::StorageType::Player: window = uiPlayerStorageItems.Get(); break;
    default: return;  // None, or a value no kind has
  }
  if (!window) return;
  // For player and guild storage building is still null here; the storage type tells the window
  // which one it shows. UpdateData follows ShowStorage, so the fill uses the new storage and
  // limits.
  if (auto* storage = dynamic_cast<Varkendel::IStorageWindow*>(window)) {
    storage->ShowStorage(storageType, building, weightLimit, slotLimit);
    storage->UpdateData();
  } else {
    window->Show();
  }
  AddNpcDialog(window);
}

// ---- visibility tests ----

bool GamePlayUi::IsShopDialogVisible() {
  // An open dialog is not enough: its current node must exist and be a shop.
  Varkendel::UINpcDialog* dialog = uiNpcDialog.Get();
  return dialog && dialog->IsVisible() && dialog->Data() && dialog->Data()->IsShop();
}
bool GamePlayUi::IsRefineItemDialogVisible() { return Visible(uiRefineItem); }
// The single-item and the bulk window both count as dismantling.
bool GamePlayUi::IsDismantleItemDialogVisible() { return Visible(uiDismantleItem) || Visible(uiBulkDismantleItems); }
bool GamePlayUi::IsRepairItemDialogVisible() { return Visible(uiRepairItem); }
bool GamePlayUi::IsEnhanceSocketItemDialogVisible() { return Visible(uiEnhanceSocketItem); }
bool GamePlayUi::IsStorageDialogVisible() {
  return Visible(uiPlayerStorageItems) || Visible(uiGuildStorageItems) || Visible(uiBuildingStorageItems) ||
         Visible(uiBuildingCampfireItems);
}
bool GamePlayUi::IsDealingDialogVisibleWithDealingState() {
  if (!Visible(uiDealing)) return false;
  // A dealing window that reports a state decides the answer alone; the owning character's state
  // is asked only for windows without that interface.
  if (auto* window = dynamic_cast<Varkendel::IDealingWindow*>(uiDealing.Get()))
    return window->ReportedDealingState() == Varkendel::DealingState::Dealing;
  Varkendel::IOwningCharacterController* controller = Varkendel::IOwningCharacterController::Instance();
  BasePlayerCharacterEntity* owning = controller ? controller->OwningCharacter() : nullptr;
  return owning && owning->GetDealingState() == Varkendel::DealingState::Dealing;
}

// ---- trade, party, guild ----

void GamePlayUi::ShowWithOther(Engine::Ref<UiPanelBase>& window, BasePlayerCharacterEntity* other) {
  UiPanelBase* panel = window.Get();
  if (!panel) return;
  // Converted to the base entity reference, the same type SetActivePlayerCharacter passes, so a
  // window reads one type in both cases.
  SetWindowData(*panel, std::any(Engine::Ref<BaseGameEntity>(other)));
  panel->Show();
}
void GamePlayUi::OnShowDealingRequest(BasePlayerCharacterEntity* other) { ShowWithOther(uiDealingRequest, other); }
void GamePlayUi::OnShowDealing(BasePlayerCharacterEntity* other) { ShowWithOther(uiDealing, other); }
void GamePlayUi::OnShowPartyInvitation(BasePlayerCharacterEntity* other) { ShowWithOther(uiPartyInvitation, other); }
void GamePlayUi::OnShowGuildInvitation(BasePlayerCharacterEntity* other) { ShowWithOther(uiGuildInvitation, other); }

// ---- building panels ----

void GamePlayUi::ShowConstructBuildingDialog(BaseGameEntity* building) {
  // Hiding first means listeners hear a hide event before each show event, even when no panel was
  // open. A null building therefore acts as a plain hide.
  HideConstructBuildingDialog();
  if (!building) return;
  if (UiPanelBase* panel = uiConstructBuilding.Get(); panel && !panel->IsVisible()) panel->Show();
  // Raised even if no panel is set or the panel declined to open, so listeners must not take it as
  // proof of a visible panel.
  onShowConstructBuildingDialog.Invoke(building);
}

void GamePlayUi::HideConstructBuildingDialog() {
  // The visibility test matters because hiding the construct panel also cancels the placement. The
  // event below is raised either way.
  if (Visible(uiConstructBuilding)) uiConstructBuilding.Get()->Hide();
  onHideConstructBuildingDialog.Invoke();
}

void GamePlayUi::ShowCurrentBuildingDialog(BaseGameEntity* building) {
  HideCurrentBuildingDialog();
  if (!building) return;
  // The first matching kind decides: door, then storage, then workbench. A building that is both
  // door and storage gets the door panel, and one that is none of them gets the general panel.
  Engine::Ref<UiPanelBase>* panel = &uiCurrentBuilding;
  if (dynamic_cast<Varkendel::IDoorBuilding*>(building)) panel = &uiCurrentDoor;
  else if (dynamic_cast<Varkendel::IStorageEntity*>(building)) panel = &uiCurrentStorage;
  else if (dynamic_cast<Varkendel::IWorkbenchBuilding*>(building)) panel = &uiCurrentWorkbench;
  if (UiPanelBase* p = panel->Get(); p && !p->IsVisible()) p->Show();
  onShowCurrentBuildingDialog.Invoke(building);
}

void GamePlayUi::HideCurrentBuildingDialog() {
  // Where the special panels fell back to the general one, the same panel is hidden several times,
  // so its Hide must bear repeated calls.
  HideIfSet(uiCurrentDoor);
  HideIfSet(uiCurrentStorage);
  HideIfSet(uiCurrentWorkbench);
  HideIfSet(uiCurrentBuilding);
  onHideCurrentBuildingDialog.Invoke();
}

// ---- death, respawn, warp ----

void GamePlayUi::OnCharacterDead() {
  // Listeners come first, among them the dead-state panel; the medical screen, if there is one,
  // follows after its own delay.
  onCharacterDead.Invoke();
  if (auto* medical = GameAssets::Scripts::Interface::MedicalEvacuationScreen::Instance()) medical->ShowAfterDelay();
}
void GamePlayUi::OnCharacterRespawn() {
  // Undoes both parts of OnCharacterDead: listeners hide the dead-state panel, then the medical
  // screen is hidden.
  onCharacterRespawn.Invoke();
  if (auto* medical = GameAssets::Scripts::Interface::MedicalEvacuationScreen::Instance()) medical->Hide();
}

void GamePlayUi::OnIsWarpingChange(bool isWarping) {
  UiPanelBase* notice = uiIsWarping.Get();
  if (!notice) return;
  if (isWarping) notice->Show();
  else notice->Hide();
}

void GamePlayUi::OnClickRespawn() {
  Varkendel::IOwningCharacterController* controller = Varkendel::IOwningCharacterController::Instance();
  // Sends the request to the server and changes nothing on screen; the HUD reacts when the
  // character raises its respawn event.
  if (BasePlayerCharacterEntity* owning = controller ? controller->OwningCharacter() : nullptr)
    owning->CallServerRespawn();
}

void GamePlayUi::OnClickExit() {
  if (Varkendel::BaseGameNetworkManager* manager = Varkendel::BaseGameNetworkManager::Instance()) manager->StopHost();
}

// ---- controller set-up ----

void GamePlayUi::OnControllerSetup(BaseGameEntity* characterEntity) {
  // An entity that is not a player character, or null, leaves existing subscriptions and hotkeys
  // alone and just refreshes the dashboard.
  auto* character = dynamic_cast<BasePlayerCharacterEntity*>(characterEntity);
  if (character) {
    // The assignment destroys the previous set, and with it the old handlers, before new ones are
    // added. A second set-up for the same character therefore does not open its windows twice.
    subscriptions_ = std::make_unique<Subscriptions>();
    Subscriptions& s = *subscriptions_;
    // Must be set before the set is dropped: without a character the removers skip their work and
    // the handlers would stay attached.
    s.character = character;
    s.Add(character->onShowNpcDialog, [this](int32_t id) { ShowNpcDialog(id); });
    s.Add(character->onShowNpcRefineItem, [this] { OnShowNpcRefineItem(); });
    s.Add(character->onShowNpcDismantleItem, [this] { OnShowNpcDismantleItem(); });
    s.Add(character->onShowNpcRepairItem, [this] { OnShowNpcRepairItem(); });
    s.Add(character->onDead, [this] { OnCharacterDead(); });
    s.Add(character->onRespawn, [this] { OnCharacterRespawn(); });
    s.Add(character->onShowDealingRequestDialog, [this](BasePlayerCharacterEntity* o) { OnShowDealingRequest(o); });
    s.Add(character->onShowDealingDialog, [this](BasePlayerCharacterEntity* o) { OnShowDealing(o); });
    s.Add(character->onShowPartyInvitationDialog, [this](BasePlayerCharacterEntity* o) { OnShowPartyInvitation(o); });
    s.Add(character->onShowGuildInvitationDialog, [this](BasePlayerCharacterEntity* o) { OnShowGuildInvitation(o); });
    s.Add(character->onShowStorage, [this](Varkendel::StorageType type, uint32_t id, int16_t weight, int16_t slots) {
      OnShowStorage(type, id, weight, slots);
    });
    s.Add(character->onIsWarpingChange, [this](bool warping) { OnIsWarpingChange(warping); });
    ShowHotkeys(true);
  }
  BindDashboard();
}

void GamePlayUi::OnControllerDesetup(BaseGameEntity* characterEntity) {
  // Ignores a desetup for a character other than the subscribed one, so a late call for the old
  // character does not cut off the new one.
  if (subscriptions_ && subscriptions_->character.Get() == characterEntity) {
    subscriptions_.reset();
    ShowHotkeys(false);
  }
}

Engine::RectTransform* GamePlayUi::CrosshairElement() const { return crosshair.Get(); }
Engine::Image* GamePlayUi::ZoomCrosshairImage() const { return zoomCrosshair.Get(); }

Varkendel::IVehicleDashboard* GamePlayUi::VehicleDashboard() const {
  // Cast on each call because the dashboard is stored as a plain behaviour; null when none is set
  // or the stored one lacks the interface.
  return dynamic_cast<Varkendel::IVehicleDashboard*>(uiDashboardDisplay.Get());
}

void GamePlayUi::BindDashboard() {
  auto* dashboard = dynamic_cast<Varkendel::IVehicleDashboard*>(uiDashboardDisplay.Get());
  IGameplayHudSources::CarReadings car;
  // The car is read only if there is a dashboard to fill. Without a current car the dashboard
  // keeps its last values, and this method writes them once per controller set-up, not per frame.
  if (!dashboard || !Sources().ReadCurrentCar(car)) return;
  dashboard->SetPlayerCarFuelType(car.fuelType);
  dashboard->SetVehicleFuel(car.fuel);
  dashboard->SetVehicleHealth(static_cast<float>(car.health));
}

}  // namespace GameAssets::Scripts::Avatar::UI::Scenes
