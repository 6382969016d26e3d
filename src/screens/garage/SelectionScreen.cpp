/*
 * Runs the browsing list for cars and avatars: it builds the entries, tracks which record is
 * previewed, spawns that preview and offers select, buy or customise for it. Every change of
 * record, whether from an entry press, next, previous or opening the menu, ends in the
 * SpawnCurrentEntity coroutine, which blocks input until the preview stands. The state shared by
 * these paths is currentEntityData, the record shown, and currentSelection, its position in
 * selectionButtons. Records are matched to entries by entityIndex, which is not a list position.
 */
#include "screens/garage/SelectionScreen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "definitions/driving/AvatarData.h"
#include "definitions/driving/ReferenceManager.h"
#include "definitions/driving/VehicleData.h"
#include "definitions/driving/WorldPosition.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progress/map/LocationsManager.h"
#include "progress/save/DataHolder.h"
#include "screens/garage/GarageCalls.h"
#include "screens/garage/GaragePurchaseServices.h"
#include "screens/garage/GarageTexts.h"
#include "screens/garage/SelectionButton.h"
#include "screens/garage/VehicleDataUi.h"
#include "screens/garage/VehiclePartScreens.h"
#include "screens/menus/MainMenuScreen.h"
#include "systems/economy/GarageCheckout.h"
#include "systems/economy/GaragePurchase.h"
#include "ui/framework/ChildBinding.h"
#include "ui/framework/OverlayScreen.h"
#include "ui/player/IGaragePlayerManager.h"

namespace GameAssets::Scripts::Interface {

namespace {

// A spawn point that is unset yields the default pose, so the preview is still spawned.
Data::WorldPosition PoseOf(const Engine::Ref<Engine::GameObject>& point) {
  Data::WorldPosition pose;
  if (const Engine::GameObject* go = point.Get()) {
    pose.position = go->GetTransform().Position();
    pose.rotation = go->GetTransform().Rotation();
  }
  return pose;
}

void SetCurrencyIcon(const Engine::Ref<Engine::Image>& ref, Data::CurrencyType currency) {
  Engine::Image* icon = ref.Get();
  const Managers::ReferenceManager* references = Managers::ReferenceManager::Instance();
  if (icon && references) icon->sprite = references->CurrencyIconMono(currency).key;
}

}  // namespace

// Null when there is no player manager, so callers must check it.
IPreviewCarLook* SelectionScreen::CurrentCustomization() {
  IGaragePlayerManager* player = IGaragePlayerManager::Instance();
  return player ? player->PreviewCarLook() : nullptr;
}

void SelectionScreen::Awake() {
  Engine::GameObject& self = GetGameObject();
  ChildBinding::Bind(buyButton, self, "Window/Buy");
  ChildBinding::Bind(currencyIcon, self, "Window/CurrencyIcon");
  ChildBinding::Bind(priceText, self, "Window/Price");
  ChildBinding::Bind(returnButton, self, "Window/Back");
  ChildBinding::Bind(selectButton, self, "Window/Select");
  ChildBinding::Bind(customizeButton, self, "Window/Customize");
  ChildBinding::Bind(selectionButtonsScroll, self, "Window/List");
  ChildBinding::Bind(selectionButtonsContainer, self, "Window/List/Content");
  ChildBinding::Bind(collectionText, self, "Window/Collection");
  ChildBinding::Bind(collectionBar, self, "Window/CollectionBar");
  Engine::ScrollRect* scroll = selectionButtonsScroll.Get();
  Engine::Transform* container = selectionButtonsContainer.Get();
  // Content already set on the scroll is kept. CenterScrollViewOnItem moves this content and does
  // nothing without it.
  if (scroll && container && !scroll->content)
    scroll->content = container->GetGameObject().GetComponent<Engine::RectTransform>();
  ScreenBase::Awake();
}

void SelectionScreen::BindButton(const char* path, std::function<void()> handler) {
  Engine::GameObject* object = ChildBinding::Find(GetGameObject(), path);
  if (Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr)
    button->onClick.Add(std::move(handler));
}

void SelectionScreen::Start() {
  // Handlers are added by the registered instance alone, so a duplicate screen does not react to
  // the same buttons.
  if (!IsFirstInstance()) return;
  BindButton("Window/Previous", [this] { ButtonPrevious(); });
  BindButton("Window/Next", [this] { ButtonNext(); });
  BindButton("Window/Select", [this] { ButtonSelect(); });
  BindButton("Window/Buy", [this] { ButtonBuy(); });
}

// Replaces the whole list. The old entry objects are destroyed before the references are cleared,
// because the references are the way to reach them. Without a prefab the list ends up empty and
// the collection shows 0 of 0.
void SelectionScreen::BuildEntries(std::span<const BaseGameData* const> records) {
  for (const Engine::Ref<SelectionButton>& old : selectionButtons)
    if (SelectionButton* entry = old.Get()) GetWorld().Destroy(&entry->GetGameObject());
  selectionButtons.clear();
  if (selectionButtonPrefab) {
    for (const BaseGameData* record : records) {
      Engine::GameObject* made = Engine::Instantiate(*selectionButtonPrefab, selectionButtonsContainer.Get());
      SelectionButton* entry = made ? made->GetComponent<SelectionButton>() : nullptr;
      // A prefab without the component adds nothing to selectionButtons, so positions there can
      // differ from positions in records.
      if (!entry) continue;
      if (record) made->SetName(record->Name());  // one path per entry
      entry->SetSelectButton(record);
      selectionButtons.emplace_back(entry);
    }
  }
  SetCollectionOwned();
}

// Null for a position outside the list and also for an entry whose object is gone; callers handle
// both the same way.
SelectionButton* SelectionScreen::EntryAt(int32_t position) const {
  if (position < 0 || position >= static_cast<int32_t>(selectionButtons.size())) return nullptr;
  return selectionButtons[static_cast<size_t>(position)].Get();
}

// The record is set at once, so the part screens have their owner before the delayed part of the
// opening runs.
void SelectionScreen::InitMenu(const BaseGameData* entity) {
  SetCurrentEntity(entity);
  StartCoroutine(Init());
}

Engine::Routine SelectionScreen::Init() {
  co_await Engine::WaitForSecondsRealtime(kInitDelaySeconds);
  StartCoroutine(SpawnCurrentEntity());
  SetCurrentSelection();
  // The record is read after the delay, so whatever is current by then is centred and marked. With
  // none, the spawn still runs and leaves the buy and select buttons hidden.
  if (!currentEntityData) co_return;
  CenterScrollViewOnItem(currentEntityData->entityIndex);
  DisableSelectedButton(currentEntityData->entityIndex);
}

// Called for a press on an entry. The list is not scrolled, unlike for next and previous, as the
// pressed entry is already in view.
void SelectionScreen::SetSelection(const BaseGameData* entity) {
  if (GarageCalls::Loading() || !entity) return;
  SetCurrentEntity(entity);
  // Brings the position in line with the pressed entry, so that next and previous continue from
  // it.
  SetCurrentSelection();
  DisableSelectedButton(entity->entityIndex);
  StartCoroutine(SpawnCurrentEntity());
}

void SelectionScreen::SetCurrentEntity(const BaseGameData* entity) {
  currentEntityData = entity;
  // Only a car changes the owner of the part screens; an avatar or null leaves the last car in
  // place.
  if (const auto* car = dynamic_cast<const Data::VehicleData*>(entity)) VehiclePartScreens::SetOwner(car);
}

// Stops at the end without wrapping: with 5 entries, position 3 moves to 4 and returns true, while
// position 4 stays and returns false.
bool SelectionScreen::SelectNext() {
  if (currentSelection + 1 >= static_cast<int32_t>(selectionButtons.size())) return false;
  ++currentSelection;
  if (const SelectionButton* entry = EntryAt(currentSelection)) SetCurrentEntity(entry->entityData);
  return true;
}

// Mirror of SelectNext, stopping at position 0.
bool SelectionScreen::SelectPrevious() {
  if (currentSelection <= 0 || selectionButtons.empty()) return false;
  --currentSelection;
  if (const SelectionButton* entry = EntryAt(currentSelection)) SetCurrentEntity(entry->entityData);
  return true;
}

// Follows a step by SelectNext or SelectPrevious, which have already set the record and the
// position, so the position needs no search here.
void SelectionScreen::PreviewCurrent() {
  StartCoroutine(SpawnCurrentEntity());
  if (!currentEntityData) return;
  CenterScrollViewOnItem(currentEntityData->entityIndex);
  DisableSelectedButton(currentEntityData->entityIndex);
}

void SelectionScreen::ButtonNext() {
  // The loading check comes first because SelectNext changes the selection; during a load the
  // position must stay with the preview being made.
  if (GarageCalls::Loading() || !SelectNext()) return;
  PreviewCurrent();
}

void SelectionScreen::ButtonPrevious() {
  if (GarageCalls::Loading() || !SelectPrevious()) return;
  PreviewCurrent();
}

// Takes an entityIndex and stops at the first entry that carries it; with no match the list stays
// where it is.
void SelectionScreen::CenterScrollViewOnItem(int32_t index) {
  Engine::ScrollRect* scroll = selectionButtonsScroll.Get();
  Engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
  if (!content) return;
  for (const Engine::Ref<SelectionButton>& ref : selectionButtons) {
    const SelectionButton* entry = ref.Get();
    if (!entry || !entry->entityData || entry->entityData->entityIndex != index) continue;
    // Moving the content by the entry's negated position brings the entry to the origin: an entry
    // at x 300 puts the content at x -300.
    content->GetTransform().SetLocalPosition(-entry->GetTransform().LocalPosition());
    return;
  }
}

// Clears all entries first, then marks the match, so the previous one becomes pressable again and
// the previewed one cannot be pressed a second time. An index found in no entry leaves the whole
// list unmarked.
void SelectionScreen::DisableSelectedButton(int32_t index) {
  for (const Engine::Ref<SelectionButton>& ref : selectionButtons) {
    if (SelectionButton* entry = ref.Get()) {
      entry->SetInteractable(true);
      entry->ShowActive(false);
    }
  }
  for (const Engine::Ref<SelectionButton>& ref : selectionButtons) {
    SelectionButton* entry = ref.Get();
    if (!entry || !entry->entityData || entry->entityData->entityIndex != index) continue;
    entry->SetInteractable(false);
    entry->ShowActive(true);
  }
}

// Translates the record into its list position: if the third entry holds entityIndex 7 and that
// record is current, currentSelection becomes 2. Without a match the old position stays.
void SelectionScreen::SetCurrentSelection() {
  if (!currentEntityData) return;
  for (size_t i = 0; i < selectionButtons.size(); ++i) {
    const SelectionButton* entry = selectionButtons[i].Get();
    if (entry && entry->entityData && entry->entityData->entityIndex == currentEntityData->entityIndex) {
      currentSelection = static_cast<int32_t>(i);
      return;
    }
  }
}

// Relies on the owned flags that SetSelectButton stored, so it has to run after the entries are
// filled. A reference whose object is gone still counts in the total but not as owned.
void SelectionScreen::SetCollectionOwned() {
  const auto owned = static_cast<int32_t>(std::count_if(selectionButtons.begin(), selectionButtons.end(),
                                                        [](const auto& ref) { return ref && ref->owned; }));
  const auto total = static_cast<int32_t>(selectionButtons.size());
  if (Engine::Text* text = collectionText.Get()) text->SetText(GarageTexts::CollectionText(owned, total));
  if (Engine::Image* bar = collectionBar.Get()) bar->SetFillAmount(GarageTexts::CollectionFill(owned, total));
}

// Each entry is refilled from its own record, which recalculates price, ownership and the selected
// mark against the profile. The preview marking set by DisableSelectedButton is not touched.
void SelectionScreen::RefreshSelectionButtons() {
  for (const Engine::Ref<SelectionButton>& ref : selectionButtons)
    if (SelectionButton* entry = ref.Get()) entry->SetSelectButton(entry->entityData);
  if (IGaragePlayerManager* player = IGaragePlayerManager::Instance()) player->SetCurrentVehicleAndAvatar();
  if (Managers::LocationsManager* locations = Managers::LocationsManager::Instance()) locations->UpdateMapData();
  // Comes after the refill because a newly bought record counts only once its entry's owned flag
  // is set.
  SetCollectionOwned();
}

// Spawns the preview for the current record and sets the price and buttons to match. Input is
// blocked and the overlay shown from the first step to the last, across the frames spent waiting
// for the spawn. With no record both buttons stay hidden and the price shown is that of 0.
Engine::Routine SelectionScreen::SpawnCurrentEntity() {
  BlockMainWindowInput(true);
  OverlayScreen* overlay = OverlayScreen::Instance();
  if (overlay) overlay->EnableLoadingOverlay();
  GarageCalls::SetActive(buyButton, false);
  GarageCalls::SetActive(selectButton, false);
  int32_t price = 0;
  // Copied once so the type, price and spawn all refer to the same record, even if
  // currentEntityData changes during the wait.
  const BaseGameData* record = currentEntityData;
  IGaragePlayerManager* player = IGaragePlayerManager::Instance();
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  const MainMenuScreen* menu = MainMenuScreen::Instance();

  if (const auto* car = dynamic_cast<const Data::VehicleData*>(record)) {
    VehicleDataUi* card = VehicleDataUi::Instance();
    if (card) card->ShowVehicleDataPanel(false);
    GarageCalls::SetActive(customizeButton, false);
    const bool owned = Economy::GaragePurchase::Owned(*car, GaragePurchaseServices(*this));
    if (player) player->SetPreviewEntityData(car);
    if (card) {
      card->ShowVehicleDataPanel(true);
      card->SetVehicleSelectUi(car);
    }
    SetCurrencyIcon(currencyIcon, car->currencyType);
    price = Economy::GaragePurchase::Price(*car, Economy::GarageCheckout());
    const bool active = holder && car->entityIndex == holder->playerVehicleIndex;
    // Customise is for the profile's active car only. An owned car that is not active shows
    // select, an unowned one shows buy, and the active one shows neither.
    GarageCalls::SetActive(customizeButton, active);
    GarageCalls::SetActive(selectButton, !active && owned);
    GarageCalls::SetActive(buyButton, !active && !owned);
    if (player) {
      player->SpawnPreviewVehicle(*car, PoseOf(menu ? menu->vehicleSpawnPoint : Engine::Ref<Engine::GameObject>()));
      // The spawn takes several frames, so the preview object is fetched only once the manager
      // reports it is no longer processing.
      Engine::WaitWhile spawning([player] { return player->ProcessingVehicle(); });
      co_await spawning;
      baseGameEntity = player->PreviewVehicle();
    }
    // Runs after the wait, when the new preview car is in place for the part screens.
    VehiclePartScreens::RefreshAfterPreview(car);
  } else if (const auto* avatar = dynamic_cast<const Data::AvatarData*>(record)) {
    if (player) {
      player->SpawnPreviewAvatar(*avatar, PoseOf(menu ? menu->characterSpawnPoint : Engine::Ref<Engine::GameObject>()));
      Engine::WaitWhile spawning([player] { return player->ProcessingCharacter(); });
      co_await spawning;
      // Set after the spawn here, whereas for a car it is set before.
      player->SetPreviewEntityData(avatar);
    }
    const bool owned = Economy::GaragePurchase::Owned(*avatar, GaragePurchaseServices(*this));
    SetCurrencyIcon(currencyIcon, avatar->currencyType);
    price = Economy::GaragePurchase::Price(*avatar, Economy::GarageCheckout());
    const bool active = holder && avatar->entityIndex == holder->playerAvatarIndex;
    // Same rule as for cars but without customise; the buttons appear only after the avatar has
    // been spawned.
    GarageCalls::SetActive(selectButton, !active && owned);
    GarageCalls::SetActive(buyButton, !active && !owned);
    if (player) baseGameEntity = player->PreviewAvatar();
  }

  if (Engine::Text* text = priceText.Get()) text->SetText(GarageTexts::Price(price));
  // Undoes the block from the first step. Every branch reaches this line, and a new early return
  // above it would leave the window without input.
  BlockMainWindowInput(false);
  // Looked up again because frames may have passed since the overlay was first fetched.
  if (OverlayScreen* now = OverlayScreen::Instance()) now->DisableLoadingOverlay();
}

void SelectionScreen::ButtonSelect() {
  if (!currentEntityData || GarageCalls::Loading()) return;
  GaragePurchaseServices services(*this);
  // A refused selection leaves the buttons as they are.
  if (!Economy::GaragePurchase::Select(*currentEntityData, services)) return;
  const bool car = dynamic_cast<const Data::VehicleData*>(currentEntityData) != nullptr;
  ShowChosen(car);
  // The select button was just hidden, so the selection moves on: to customise for a car, which
  // ShowChosen has made visible, or to the back button for an avatar.
  GarageCalls::SetNewSelection(car ? customizeButton : returnButton);
}

void SelectionScreen::ButtonBuy() {
  if (!currentEntityData || GarageCalls::Loading()) return;
  Economy::GarageCheckout checkout;
  GaragePurchaseServices services(*this);
  // Only a completed purchase goes on to change the buttons; after a refusal the buy button stays
  // for another try.
  if (Economy::GaragePurchase::Buy(*currentEntityData, checkout, services) != Economy::PurchaseRefusal::None) return;
  ShowChosen(dynamic_cast<const Data::VehicleData*>(currentEntityData) != nullptr);
}

// Brings the buttons to the state SpawnCurrentEntity gives an active record, without spawning the
// preview again.
void SelectionScreen::ShowChosen(bool car) {
  GarageCalls::SetActive(selectButton, false);
  GarageCalls::SetActive(buyButton, false);
  if (car) GarageCalls::SetActive(customizeButton, true);
}

}  // namespace GameAssets::Scripts::Interface
