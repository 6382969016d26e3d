/*
 * Manages the four profile slots: it shows the stored names, creates a profile in the first free
 * slot and switches to a chosen one. Awake binds controls and handlers, then Start reads the names
 * into the slots and either forces creation of a first profile or loads the last used one and
 * opens the menu. The slots' `name` fields mirror the stored names, and the checks for a free slot
 * read these copies, so whatever stores a name must update both. Cancel and create buttons are
 * switched on and off to match the state of the slots.
 */
#include "screens/menus/UserProfileScreen.h"

#include <string>

#include "engine/core/Object.h"
#include "progress/save/DataHolder.h"
#include "progress/save/GameData.h"
#include "screens/menus/MainMenuScreen.h"
#include "ui/framework/ChildBinding.h"
#include "ui/input/IPlayerInputManager.h"
#include "ui/player/IMenuPlayerManager.h"

namespace GameAssets::Scripts::Interface {

namespace {

using Progress::GameData;

std::string StoredSlotName(int32_t slot) {
  switch (slot) {
    case 1: return GameData::GetProfile1Name();
    case 2: return GameData::GetProfile2Name();
    case 3: return GameData::GetProfile3Name();
    // Any number other than 1 to 3 means the fourth slot, here as in StoreSlotName and Slot, so
    // callers have to keep to 1..kSlots themselves.
    default: return GameData::GetProfile4Name();
  }
}

void StoreSlotName(int32_t slot, const std::string& name) {
  switch (slot) {
    case 1: GameData::SetProfile1Name(name); break;
    case 2: GameData::SetProfile2Name(name); break;
    case 3: GameData::SetProfile3Name(name); break;
    default: GameData::SetProfile4Name(name); break;
  }
}

}  // namespace

UserProfileScreenReferences& UserProfileScreen::Slot(int32_t index) {
  switch (index) {
    case 1: return profile1;
    case 2: return profile2;
    case 3: return profile3;
    default: return profile4;
  }
}

void UserProfileScreen::Awake() {
  if (!GetWorld().RegisterSingle(this)) {
    Engine::Destroy(&GetGameObject());
    return;
  }
  registered_ = true;
  // Comes after the registration check, so a duplicate attaches no click handlers.
  Bind();
  ScreenBase::Awake();
}

void UserProfileScreen::Bind() {
  Engine::GameObject& self = GetGameObject();
  for (int32_t i = 1; i <= kSlots; ++i) {
    UserProfileScreenReferences& slot = Slot(i);
    const std::string path = "Window/Slot" + std::to_string(i);
    ChildBinding::Bind(slot.button, self, path);
    // The button and its controller sit on the same object, hence the same path; SetInteractable
    // later updates the two together.
    ChildBinding::Bind(slot.buttonController, self, path);
    ChildBinding::Bind(slot.text, self, path + "/Name");
  }
  ChildBinding::Bind(newRacerProfileButton, self, "Window/NewProfile");
  ChildBinding::Bind(profileNameInputField, self, "ExtraWindow/Name");
  ChildBinding::Bind(submitNewProfileButton, self, "ExtraWindow/Submit");
  ChildBinding::Bind(cancelCreateProfileButton, self, "ExtraWindow/Cancel");
  // Accepts a null button, so a control absent from the scene is left without a handler. The
  // handler receives the screen from the reference, resolved at click time, and is skipped once
  // the screen is gone.
  const auto on = [this](Engine::Button* button, auto handler) {
    if (button)
      button->onClick.Add([self = Engine::Ref<UserProfileScreen>(this), handler] {
        if (UserProfileScreen* screen = self.Get()) handler(*screen);
      });
  };
  // `i` is captured by value, so each button keeps its own slot number after the loop has moved
  // on.
  for (int32_t i = 1; i <= kSlots; ++i) on(Slot(i).button.Get(), [i](UserProfileScreen& s) { s.LoadProfile(i); });
  if (newRacerProfileButton)
    on(newRacerProfileButton->GetComponent<Engine::Button>(), [](UserProfileScreen& s) { s.CreateNewProfile(); });
  if (submitNewProfileButton)
    on(submitNewProfileButton->GetComponent<Engine::Button>(), [](UserProfileScreen& s) { s.SubmitNewProfileName(); });
  on(cancelCreateProfileButton.Get(), [](UserProfileScreen& s) { s.CancelCreateNewProfile(); });
}

void UserProfileScreen::OnDestroy() {
  if (!registered_) return;
  ScreenBase::OnDestroy();
  GetWorld().UnregisterSingle(this);
}

void UserProfileScreen::Start() {
  if (!registered_) return;
  // Fetched before the first SetCancelInteractable call below, which could otherwise change only
  // the button and not its controller.
  if (Engine::Button* cancel = cancelCreateProfileButton.Get())
    _cancelCreateProfileButtonController = cancel->GetGameObject().GetComponent<ButtonController>();
  GetSavedProfileInfo();
  // Testing slot 1 is enough to detect that no profile exists, since new names go into the lowest
  // free slot. GetSavedProfileInfo must have filled the field first.
  if (profile1.name.empty()) {
    // No profile yet: the creation panel, with no way to cancel it.
    firstButtonSelection = profileNameInputField ? &profileNameInputField->GetGameObject() : nullptr;
    SetCancelInteractable(false);
    Show();
    OpenExtraWindow();
    return;
  }
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  if (holder) {
    // The data is loaded before the holder's profile name is read and made current. The vehicle
    // and avatar follow, then the refresh, and the menu opens last.
    holder->LoadData();
    GameData::SetProfileName(holder->ProfileName());
  }
  if (IMenuPlayerManager* player = IMenuPlayerManager::Instance()) player->SetCurrentVehicleAndAvatar();
  if (holder) holder->RefreshData();
  SetCancelInteractable(true);
  if (MainMenuScreen* menu = MainMenuScreen::Instance()) menu->OpenMainMenu();
}

void UserProfileScreen::GetSavedProfileInfo() {
  for (int32_t i = 1; i <= kSlots; ++i) {
    UserProfileScreenReferences& slot = Slot(i);
    slot.name = StoredSlotName(i);
    if (Engine::Text* text = slot.text.Get()) text->SetText(slot.name.empty() ? kEmptySlotText : slot.name);
    SetInteractable(slot, !slot.name.empty());
  }
  // Slots fill from 1 upwards, so an empty fourth slot means there is still room for a new
  // profile.
  SetNewProfileInteractable(profile4.name.empty());
}

bool UserProfileScreen::IsProfileNameExist(const std::string& profileName) {
  // The list is rebuilt from the stored names on each call, so repeated checks do not pile up
  // entries. The comparison is exact: "Ace" and "ace" count as different names. Free slots add
  // empty strings, so an empty name would match while any slot is free.
  profileNames.clear();
  for (int32_t i = 1; i <= kSlots; ++i) profileNames.push_back(StoredSlotName(i));
  for (const std::string& name : profileNames)
    if (name == profileName) return true;
  return false;
}

void UserProfileScreen::CreateNewProfile() {
  firstButtonSelection = profileNameInputField ? &profileNameInputField->GetGameObject() : nullptr;
  OpenExtraWindow();
}

void UserProfileScreen::CancelCreateNewProfile() {
  // Moves the first selection back from the input field, where CreateNewProfile put it, to the
  // first slot's button.
  firstButtonSelection = profile1.button ? &profile1.button->GetGameObject() : nullptr;
  CloseExtraWindow();
}

void UserProfileScreen::SelectSubmitButton() {
  if (Input::IPlayerInputManager* input = Input::IPlayerInputManager::Instance())
    input->SetNewSelection(submitNewProfileButton.Get());
}

void UserProfileScreen::SubmitNewProfileName() {
  const std::string typed = profileNameInputField ? profileNameInputField->GetText() : std::string();
  // An empty or duplicate name returns before anything is changed, so the panel stays open with
  // the typed text still in it.
  if (typed.empty() || IsProfileNameExist(typed)) return;
  for (int32_t i = 1; i <= kSlots; ++i) {
    UserProfileScreenReferences& slot = Slot(i);
    // Takes the lowest free slot and leaves the loop after filling it: with slots 1 and 2 in use,
    // the name goes into slot 3 and slot 4 stays untouched.
    if (!slot.name.empty()) continue;
    slot.name = typed;
    if (Engine::Text* text = slot.text.Get()) text->SetText(typed);
    // The new name becomes the current profile here, but no profile data is loaded; that happens
    // when the slot's button calls LoadProfile.
    GameData::SetProfileName(typed);
    StoreSlotName(i, typed);
    SetInteractable(slot, true);
    firstButtonSelection = slot.button ? &slot.button->GetGameObject() : nullptr;
    // Filling the last slot leaves no room, so creation is switched off.
    if (i == kSlots) SetNewProfileInteractable(false);
    break;
  }
  // Lifts the block that Start sets when the first profile has to be created.
  SetCancelInteractable(true);
  if (profileNameInputField) profileNameInputField->SetText("");
  CloseExtraWindow();
}

void UserProfileScreen::LoadProfile(int32_t profile) {
  // The range is tested before Slot is called, because Slot would answer 9 with the fourth
  // profile.
  if (profile >= 1 && profile <= kSlots) GameData::SetProfileName(Slot(profile).name);
  SetCancelInteractable(true);
  Hide();
  OpenProfileInMenu();
}

void UserProfileScreen::OpenProfileInMenu() {
  Progress::DataHolder* holder = Progress::DataHolder::Instance();
  // The same sequence as in Start, except that the holder's name is not copied: LoadProfile has
  // already set the current one.
  if (holder) holder->LoadData();
  if (IMenuPlayerManager* player = IMenuPlayerManager::Instance()) player->SetCurrentVehicleAndAvatar();
  if (holder) holder->RefreshData();
  if (MainMenuScreen* menu = MainMenuScreen::Instance()) menu->OpenMainMenu();
}

void UserProfileScreen::SetCancelInteractable(bool interactable) {
  if (Engine::Button* cancel = cancelCreateProfileButton.Get()) cancel->interactable = interactable;
  // Empty until Start has fetched it; before that only the button's own flag changes.
  if (ButtonController* controller = _cancelCreateProfileButtonController.Get())
    controller->ButtonIsInteractable(interactable);
}

void UserProfileScreen::SetNewProfileInteractable(bool interactable) {
  // This reference is to a plain object, not a button, so both components are looked up on each
  // call and either may be absent.
  Engine::GameObject* object = newRacerProfileButton.Get();
  if (!object) return;
  if (auto* button = object->GetComponent<Engine::Button>()) button->interactable = interactable;
  if (auto* controller = object->GetComponent<ButtonController>()) controller->ButtonIsInteractable(interactable);
}

void UserProfileScreen::SetInteractable(UserProfileScreenReferences& slot, bool interactable) {
  if (Engine::Button* button = slot.button.Get()) button->interactable = interactable;
  if (ButtonController* controller = slot.buttonController.Get()) controller->ButtonIsInteractable(interactable);
}

}  // namespace GameAssets::Scripts::Interface
