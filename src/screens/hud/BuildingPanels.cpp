/*
 * Drives two building panels from the HUD controller: one for placing a building, one for a
 * selected building. Both look their views up by child name and keep no building state of their
 * own, so what they display is read from the controller when they are shown or enabled. The
 * placing panel also switches the owning character's movement state on Show and back on Hide. The
 * selected-building panel sends its button presses through RunAndClose, which runs one controller
 * operation and closes the panel.
 */
#include "screens/hud/BuildingPanels.h"

#include <utility>

#include "base/movement/MovementTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "kinds/hud_api/IOwningCharacterController.h"
#include "screens/hud/IGameplayHudController.h"
#include "screens/hud/UIGameEntityPanels.h"
#include "ui/kit/TextWrapper.h"

namespace Varkendel {

namespace {

// Without a controller or an owning character the request is dropped and the panel carries on.
void SetOwnerMovement(ExtraMovementState state) {
  IOwningCharacterController* controller = IOwningCharacterController::Instance();
  if (BasePlayerCharacterEntity* owner = controller ? controller->OwningCharacter() : nullptr)
    owner->SetExtraMovement(state);
}
void SetActive(const Engine::Ref<Engine::GameObject>& ref, bool active) {
  if (Engine::GameObject* go = ref.Get()) go->SetActive(active);
}
// Takes the direct children of the named group, and only while the list is empty, so objects
// assigned beforehand are kept as they are.
void BindObjects(std::vector<Engine::Ref<Engine::GameObject>>& list, Engine::GameObject& owner, const char* name) {
  if (!list.empty()) return;
  if (Engine::GameObject* group = FindNamedChild(owner, name))
    for (Engine::Transform* child : group->GetTransform().Children()) list.emplace_back(&child->GetGameObject());
}
// A reference that is already set wins over the name lookup; a missing child or component leaves
// it null, which OnClick and SetInteractable tolerate.
void BindButton(Engine::Ref<Engine::Button>& ref, Engine::GameObject& owner, const char* name) {
  if (ref) return;
  if (Engine::GameObject* child = FindNamedChild(owner, name)) ref = child->GetComponent<Engine::Button>();
}
// The panel's buttons live and go with it, so their handlers need no removal.
template <class F>
void OnClick(const Engine::Ref<Engine::Button>& ref, F&& handler) {
  if (Engine::Button* button = ref.Get()) button->onClick.Add(std::forward<F>(handler));
}
void SetInteractable(const Engine::Ref<Engine::Button>& ref, bool interactable) {
  if (Engine::Button* button = ref.Get()) button->interactable = interactable;
}

}  // namespace

void UIConstructBuilding::Awake() { Bind(); }

// The root shows and hides the panel while it is inactive, before its Awake: bind on first use.
void UIConstructBuilding::Bind() {
  if (bound_) return;
  // Without this flag, Awake after an earlier Show or Hide would attach the confirm handler a
  // second time, and one click would confirm twice.
  bound_ = true;
  Engine::GameObject& self = GetGameObject();
  if (!btnRotateBuilding) btnRotateBuilding = FindNamedChild(self, "Rotate");
  if (!btnDestroyBuilding) btnDestroyBuilding = FindNamedChild(self, "Remove");
  BindNamedText(textTitle, self, "Title");
  // A local reference is enough, as the button is needed just to attach the handler.
  Engine::Ref<Engine::Button> confirm;
  BindButton(confirm, self, "Confirm");
  OnClick(confirm, [this] { OnClickConfirmBuild(); });
}

void UIConstructBuilding::Show() {
  Bind();
  IGameplayHudController* controller = IGameplayHudController::Instance();
  // Leaves before touching movement, so a refused Show does not put the owner into build movement.
  if (!controller || !controller->HasConstructingBuilding()) return;
  SetOwnerMovement(ExtraMovementState::IsBuilding);
  SetActive(btnRotateBuilding, true);
  SetActive(btnDestroyBuilding, true);
  // Comes after Bind, so the title reference is already looked up if enabling the panel runs
  // OnEnable.
  UiPanelBase::Show();
}

void UIConstructBuilding::Hide() {
  Bind();
  // Runs on each Hide without asking whether a placement is active; whoever calls Hide gives up
  // the current placement.
  if (IGameplayHudController* controller = IGameplayHudController::Instance()) controller->CancelBuild();
  SetOwnerMovement(ExtraMovementState::None);
  SetActive(btnRotateBuilding, false);
  SetActive(btnDestroyBuilding, false);
  UiPanelBase::Hide();
}

void UIConstructBuilding::OnEnable() {
  IGameplayHudController* controller = IGameplayHudController::Instance();
  if (TextWrapper* title = textTitle.Get(); title && controller && controller->HasConstructingBuilding())
    title->SetText(controller->ConstructingBuildingTitle());
}

void UIConstructBuilding::OnClickConfirmBuild() {
  if (IGameplayHudController* controller = IGameplayHudController::Instance()) controller->ConfirmBuild();
}

// The handlers are attached here without a guard like the placing panel's bound_, so this body
// must run once per panel.
void UICurrentBuilding::Awake() {
  Engine::GameObject& self = GetGameObject();
  BindNamedText(textTitle, self, "Title");
  BindObjects(lockableObjects, self, "Lockable");
  BindObjects(lockedObjects, self, "Locked");
  BindObjects(unlockedObjects, self, "Unlocked");
  BindButton(buttonDestroy, self, "Destroy");
  BindButton(buttonSetPassword, self, "SetPassword");
  BindButton(buttonLock, self, "Lock");
  BindButton(buttonUnlock, self, "Unlock");
  BindButton(buttonActivate, self, "Activate");
  Engine::Ref<Engine::Button> deselect;
  BindButton(deselect, self, "Deselect");
  OnClick(deselect, [this] { OnClickDeselect(); });
  OnClick(buttonDestroy, [this] { OnClickDestroy(); });
  OnClick(buttonSetPassword, [this] { OnClickSetPassword(); });
  OnClick(buttonLock, [this] { OnClickLock(); });
  OnClick(buttonUnlock, [this] { OnClickUnlock(); });
  OnClick(buttonActivate, [this] { OnClickActivate(); });
}

void UICurrentBuilding::Show() {
  IGameplayHudController* controller = IGameplayHudController::Instance();
  BuildingPanelView target;
  // This read just tests that a target exists; its result is discarded and Refresh reads the
  // target again.
  if (!controller || !controller->ReadTargetBuilding(target)) return;
  UiPanelBase::Show();
  Refresh();  // also when the panel was already open for another building
}

void UICurrentBuilding::Refresh() {
  IGameplayHudController* controller = IGameplayHudController::Instance();
  BuildingPanelView target;
  // Without a target the view keeps its default values, and has switches off the objects and
  // buttons below.
  const bool has = controller && controller->ReadTargetBuilding(target);
  if (TextWrapper* title = textTitle.Get()) title->SetText(target.title);
  for (const auto& o : lockableObjects) SetActive(o, has && target.lockable);
  for (const auto& o : lockedObjects) SetActive(o, has && target.locked);
  for (const auto& o : unlockedObjects) SetActive(o, has && !target.locked);
  // Destroying, locking and passwords need the player's own building, activation does not. For
  // another player's lockable, activatable building, Activate alone can be pressed; for one's own,
  // all five can, whatever its lock state.
  const bool owns = has && target.createdByPlayer;
  SetInteractable(buttonDestroy, owns);
  SetInteractable(buttonSetPassword, owns && target.lockable);
  SetInteractable(buttonLock, owns && target.lockable);
  SetInteractable(buttonUnlock, owns && target.lockable);
  SetInteractable(buttonActivate, has && target.activatable);
}

// The operation runs before the panel closes, so it still finds the selection in place. Without a
// controller the panel just closes.
void UICurrentBuilding::RunAndClose(void (IGameplayHudController::*operation)()) {
  if (IGameplayHudController* controller = IGameplayHudController::Instance()) (controller->*operation)();
  UiPanelBase::Hide();
}

void UICurrentBuilding::OnClickDeselect() { RunAndClose(&IGameplayHudController::DeselectBuilding); }
void UICurrentBuilding::OnClickDestroy() { RunAndClose(&IGameplayHudController::DestroyBuilding); }
void UICurrentBuilding::OnClickSetPassword() { RunAndClose(&IGameplayHudController::SetBuildingPassword); }
void UICurrentBuilding::OnClickLock() { RunAndClose(&IGameplayHudController::LockBuilding); }
void UICurrentBuilding::OnClickUnlock() { RunAndClose(&IGameplayHudController::UnlockBuilding); }
void UICurrentBuilding::OnClickActivate() { RunAndClose(&IGameplayHudController::ActivateBuilding); }

}  // namespace Varkendel
