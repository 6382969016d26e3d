/*
 * Answers the controller's questions about the interface and passes its requests on to the
 * screens. The dialog service and the overlay are looked up in the world on each call and never
 * kept, so a screen may appear or go away between calls.
 */
#include "control/controller/GameControllerDialogs.h"

#include <utility>

#include "base/text/TranslationManager.h"
#include "base/utils/GenericUtils.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "systems/tools/Utilities.h"
#include "ui/framework/OverlayScreen.h"
#include "ui/kit/GlobalDialog.h"

namespace Varkendel {

namespace {
using GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog;
using GameAssets::Scripts::Interface::TranslationManager;
}  // namespace

bool GameControllerDialogs::IsBlockController() const {
  const GlobalDialog* dialogs = world_.Single<GlobalDialog>();
  return dialogs && dialogs->IsAnyDialogVisible();
}

bool GameControllerDialogs::IsPointerOverUi() const {
  return GameAssets::Scripts::Tools::Utilities::IsPointerOverUiObject(world_);
}

// Asks a global helper instead of the world, so the answer is not tied to this object's world_.
bool GameControllerDialogs::IsFocusInputField() const { return GenericUtils::IsFocusInputField(); }

void GameControllerDialogs::FadeOut() {
  if (auto* overlay = world_.Single<GameAssets::Scripts::Interface::OverlayScreen>()) overlay->FadeOut();
}

void GameControllerDialogs::ShowPinDialog(PinPurpose purpose, int32_t characterLimit, PinCallback onConfirm) {
  GlobalDialog* dialogs = world_.Single<GlobalDialog>();
  // Without the dialog service onConfirm is dropped uncalled, so a caller must not wait for an
  // answer.
  if (!dialogs) return;
  const bool set = purpose == PinPurpose::SetPassword;
  // The purpose changes only the title and description; both forms use PIN input and the same
  // limit, and the callback is handed over to the dialog.
  dialogs->ShowPasswordDialog(
      set ? TranslationManager::uiSetBuildingPassword : TranslationManager::uiEnterBuildingPassword,
      set ? TranslationManager::uiSetBuildingPasswordDescription
          : TranslationManager::uiEnterBuildingPasswordDescription,
      std::move(onConfirm), "", Engine::InputContentType::Pin, characterLimit);
}

}  // namespace Varkendel
