#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "screens/menus/UserProfileScreenReferences.h"
#include "ui/framework/ButtonController.h"
#include "ui/framework/ScreenBase.h"

namespace GameAssets::Scripts::Interface {

// The menu scene's profile screen: four slots in "Profile1Name" .. "Profile4Name". At the start
// of the menu scene it asks for the first profile's name (slot 1 empty) or loads the last used
// profile and opens the main menu; from the main menu it creates profiles and switches between
// them. Bound to the menu scene (the first one wins). Unset references are taken from children:
// the slots "Window/Slot1" .. "Window/Slot4" (buttons, each with its text "Name"), the create
// button "Window/NewProfile", and on the creation panel the input "ExtraWindow/Name", the
// buttons "ExtraWindow/Submit" and "ExtraWindow/Cancel".
class UserProfileScreen : public ScreenBase {
 public:
  static constexpr const char* kEmptySlotText = "Empty";
  static constexpr int32_t kSlots = 4;

  static UserProfileScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<UserProfileScreen>() : nullptr;
  }

  Engine::Ref<Engine::InputField> profileNameInputField;
  Engine::Ref<Engine::GameObject> newRacerProfileButton;
  Engine::Ref<Engine::GameObject> submitNewProfileButton;
  Engine::Ref<Engine::Button> cancelCreateProfileButton;
  UserProfileScreenReferences profile1;
  UserProfileScreenReferences profile2;
  UserProfileScreenReferences profile3;
  UserProfileScreenReferences profile4;
  std::vector<std::string> profileNames;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("profileNameInputField", profileNameInputField);
    v("newRacerProfileButton", newRacerProfileButton);
    v("submitNewProfileButton", submitNewProfileButton);
    v("cancelCreateProfileButton", cancelCreateProfileButton);
  }

  void CreateNewProfile();
  void CancelCreateNewProfile();
  void SubmitNewProfileName();
  void SelectSubmitButton();
  // Loads slot 1..4; any other value keeps the current "ProfileName".
  void LoadProfile(int32_t profile);

  UserProfileScreenReferences& Slot(int32_t index);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void GetSavedProfileInfo();
  bool IsProfileNameExist(const std::string& profileName);
  void SetCancelInteractable(bool interactable);
  void SetNewProfileInteractable(bool interactable);
  static void SetInteractable(UserProfileScreenReferences& slot, bool interactable);
  static void OpenProfileInMenu();
  void Bind();

  Engine::Ref<ButtonController> _cancelCreateProfileButtonController;
  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Interface
