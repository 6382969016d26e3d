/*
 * Fills the bar's slots from the owning character's hotkeys and drives the one aim shared by every
 * bar. BuildSlotMap groups the authored slots by id once; UpdateData then puts the character's
 * hotkeys on them, on enable and again from six character events until OnDisable removes the
 * handlers. Aim goes through the static state: SetUsingHotkey starts it, Update refreshes its
 * position, and FinishHotkeyAimControls ends it by using or cancelling the slot. Registered
 * joystick handlers block a change of aim while dragging and supply the position for the slot they
 * serve.
 */
#include "screens/hotkeys/UICharacterHotkeys.h"

#include <algorithm>
#include <utility>

#include "base/utils/GenericUtils.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "entities/player/BasePlayerCharacterEntity.h"
#include "screens/hotkeys/IHotkeyJoystickEventHandler.h"
#include "screens/hotkeys/UICharacterHotkey.h"
#include "screens/hotkeys/UICharacterHotkeySelectionManager.h"
#include "screens/skills/UICharacterSkill.h"

namespace Varkendel {
namespace {

// A registered handler; one that is a component is dropped once destroyed.
struct JoystickEntry {
  IHotkeyJoystickEventHandler* handler = nullptr;
  Engine::Ref<Engine::Behaviour> component;
  bool isComponent = false;

  // A destroyed component and a handler that never was one both leave the reference empty;
  // isComponent tells them apart. A handler that is not a component stays until it is
  // unregistered.
  bool Alive() const { return handler && (!isComponent || component.Get()); }
};

struct AimState {
  Engine::Ref<UICharacterHotkey> usingHotkey;
  std::optional<Engine::Vector3> aimPosition;
  std::vector<JoystickEntry> joysticks;
  Engine::Ref<UICharacterHotkey> otherHotkey;
};

AimState& State() {
  static AimState state;
  return state;
}

// Prunes on every read, so callers can use entry.handler without a null check.
std::vector<JoystickEntry>& LiveJoysticks() {
  std::vector<JoystickEntry>& list = State().joysticks;
  list.erase(std::remove_if(list.begin(), list.end(), [](const JoystickEntry& e) { return !e.Alive(); }), list.end());
  return list;
}

}  // namespace

UICharacterHotkey* UICharacterHotkeys::UsingHotkey() { return State().usingHotkey.Get(); }
std::optional<Engine::Vector3> UICharacterHotkeys::HotkeyAimPosition() { return State().aimPosition; }
void UICharacterHotkeys::SetHotkeyAimPosition(std::optional<Engine::Vector3> position) {
  State().aimPosition = position;
}

void UICharacterHotkeys::SetUsingHotkey(UICharacterHotkey* hotkey) {
  // A dragging joystick keeps the current aim: the call is dropped, even one passing null to clear
  // it.
  if (IsAnyHotkeyJoyStickDragging()) return;
  AimState& state = State();
  if (UICharacterHotkey* aiming = state.usingHotkey.Get()) {
    // The earlier aim is cancelled even if the same slot is passed again, and its position is
    // reset so the new aim starts with none.
    aiming->FinishAimControls(true);
    state.usingHotkey = nullptr;
    state.aimPosition.reset();
  }
  state.usingHotkey = hotkey;
}

void UICharacterHotkeys::FinishHotkeyAimControls(bool isCancel) {
  AimState& state = State();
  UICharacterHotkey* aiming = state.usingHotkey.Get();
  if (!aiming) return;
  aiming->FinishAimControls(isCancel);
  // Runs after the aim controls are finished but before the reset below, since the slot is used
  // with the stored aim position.
  if (!isCancel) aiming->Use(state.aimPosition);
  state.usingHotkey = nullptr;
  state.aimPosition.reset();
}

bool UICharacterHotkeys::IsAnyHotkeyJoyStickDragging() {
  for (const JoystickEntry& entry : LiveJoysticks())
    if (entry.handler->IsDragging()) return true;
  return false;
}

void UICharacterHotkeys::RegisterHotkeyJoystick(IHotkeyJoystickEventHandler* handler) {
  if (!handler) return;
  std::vector<JoystickEntry>& list = LiveJoysticks();
  for (const JoystickEntry& entry : list)
    if (entry.handler == handler) return;
  JoystickEntry entry;
  entry.handler = handler;
  if (auto* component = dynamic_cast<Engine::Behaviour*>(handler)) {
    entry.component = component;
    entry.isComponent = true;
  }
  list.push_back(std::move(entry));
}

// Compares pointers only and never calls the handler, so it also works for one that is being
// destroyed.
void UICharacterHotkeys::UnregisterHotkeyJoystick(IHotkeyJoystickEventHandler* handler) {
  std::vector<JoystickEntry>& list = State().joysticks;
  list.erase(
      std::remove_if(list.begin(), list.end(), [handler](const JoystickEntry& e) { return e.handler == handler; }),
      list.end());
}

size_t UICharacterHotkeys::HotkeyJoystickCount() { return LiveJoysticks().size(); }

UICharacterHotkey* UICharacterHotkeys::OtherHotkey() {
  AimState& state = State();
  // The reference goes empty when the object is destroyed, so the next call makes a new slot in
  // the current world.
  if (!state.otherHotkey.Get()) {
    Engine::World* world = Engine::World::CurrentOrNull();
    if (!world) return nullptr;
    Engine::GameObject* go = Engine::GameObject::Create(*world, "_OtherHotkey");
    go->GetTransform().SetLocalScale(Engine::Vector3(0, 0, 0));
    state.otherHotkey = go->AddComponent<UICharacterHotkey>();
  }
  return state.otherHotkey.Get();
}

void UICharacterHotkeys::SetupAndUseOtherHotkey(HotkeyType type, const std::string& relateId) {
  UICharacterHotkey* slot = OtherHotkey();
  if (!slot) return;
  CharacterHotkey hotkey;
  hotkey.type = type;
  hotkey.relateId = relateId;
  // The one hidden slot is reused, so it must get the new data before the click, or it would still
  // hold the earlier call's contents.
  slot->SetData(hotkey);
  slot->OnClickUse();
}

UICharacterHotkeySelectionManager* UICharacterHotkeys::CacheCharacterHotkeySelectionManager() {
  auto* manager = GenericUtils::GetOrAddComponent<UICharacterHotkeySelectionManager>(&GetGameObject());
  manager->selectionMode = UISelectionMode::SelectSingle;
  return manager;
}

const std::map<std::string, std::vector<Engine::Ref<UICharacterHotkey>>>&
UICharacterHotkeys::CacheUICharacterHotkeys() {
  BuildSlotMap();
  return slots_;
}

void UICharacterHotkeys::BuildSlotMap() {
  if (slotMapBuilt_) return;
  // Set before the work, so a call back in here during slot setup or selection returns at once.
  // Slots added to uiCharacterHotkeys later are not picked up.
  slotMapBuilt_ = true;
  UICharacterHotkeySelectionManager* manager = CacheCharacterHotkeySelectionManager();
  manager->DeselectSelectedUI();
  manager->Clear();
  slots_.clear();
  bool first = true;
  for (const UICharacterHotkeyPair& pair : uiCharacterHotkeys) {
    UICharacterHotkey* slot = pair.ui.Get();
    if (pair.hotkeyId.empty() || !slot) continue;
    CharacterHotkey own;
    own.hotkeyId = pair.hotkeyId;
    slot->Setup(this, uiCharacterHotkeyAssigner.Get(), own, -1);
    // Two pairs may share an id: both slots land in one vector and UpdateData fills both.
    slots_[pair.hotkeyId].emplace_back(slot);
    manager->Add(slot);
    if (first) slot->OnClickSelect();
    first = false;
  }
}

void UICharacterHotkeys::UpdateData(const IPlayerCharacterData* character) {
  character_ = character;
  BuildSlotMap();
  if (!character) return;
  const std::vector<CharacterHotkeyPtr> hotkeys = character->Hotkeys().ToVector();
  for (size_t i = 0; i < hotkeys.size(); ++i) {
    const CharacterHotkeyPtr& hotkey = hotkeys[i];
    if (!hotkey || hotkey->hotkeyId.empty()) continue;
    auto it = slots_.find(hotkey->hotkeyId);
    if (it == slots_.end()) continue;
    for (const Engine::Ref<UICharacterHotkey>& ref : it->second) {
      if (UICharacterHotkey* slot = ref.Get()) {
        // The index is the position in the character's own list, skipped entries included: with a
        // null entry at 0 and a known id at 1, the slot gets 1, not 0.
        slot->Setup(this, uiCharacterHotkeyAssigner.Get(), *hotkey, static_cast<int32_t>(i));
        slot->Show();
      }
    }
  }
}

void UICharacterHotkeys::UpdateOwningCharacterData() {
  if (BasePlayerCharacterEntity* owning = UICharacterSkill::OwningCharacter()) UpdateData(owning);
}

void UICharacterHotkeys::Hide() {
  CacheCharacterHotkeySelectionManager()->DeselectSelectedUI();
  UiPanelBase::Hide();
}

void UICharacterHotkeys::OnEnable() {
  UpdateOwningCharacterData();
  // Drops earlier handlers first, so enabling twice does not rebind twice per change. Without an
  // owning character the bar stays unsubscribed until it is enabled again.
  Unsubscribe();
  BasePlayerCharacterEntity* owning = UICharacterSkill::OwningCharacter();
  if (!owning) return;
  subscribed_ = owning;
  auto rebind = [this](auto&&...) { UpdateOwningCharacterData(); };
  handles_ = {owning->onEquipItemsOperation.Add(rebind),
              owning->onEquipWeaponSetChange.Add(rebind),
              owning->onSelectableWeaponSetsOperation.Add(rebind),
              owning->onNonEquipItemsOperation.Add(rebind),
              owning->onSkillsOperation.Add(rebind),
              owning->onHotkeysOperation.Add(rebind)};
}

void UICharacterHotkeys::OnDisable() { Unsubscribe(); }

void UICharacterHotkeys::Unsubscribe() {
  // Handles are matched by position with the order in OnEnable, so both lists and the count of 6
  // must change together. They are removed from the character subscribed to, which may no longer
  // be the owning one.
  if (BasePlayerCharacterEntity* owning = subscribed_.Get(); owning && handles_.size() == 6) {
    owning->onEquipItemsOperation.Remove(handles_[0]);
    owning->onEquipWeaponSetChange.Remove(handles_[1]);
    owning->onSelectableWeaponSetsOperation.Remove(handles_[2]);
    owning->onNonEquipItemsOperation.Remove(handles_[3]);
    owning->onSkillsOperation.Remove(handles_[4]);
    owning->onHotkeysOperation.Remove(handles_[5]);
  }
  subscribed_ = nullptr;
  handles_.clear();
}

void UICharacterHotkeys::Update() {
  AimState& state = State();
  bool dragging = false;
  for (const JoystickEntry& entry : LiveJoysticks()) {
    entry.handler->UpdateEvent();
    if (UICharacterHotkey* aiming = state.usingHotkey.Get();
        aiming && entry.handler->GetUICharacterHotkey() == aiming) {
      // The handler owns this aim: no press finishes it.
      state.aimPosition = entry.handler->AimPosition();
      // Leaving here also skips the cancel area and the handlers later in the list for this frame.
      return;
    }
    dragging = dragging || entry.handler->IsDragging();
  }
  if (Engine::GameObject* area = hotkeyCancelArea.Get()) area->SetActive(dragging);
  UICharacterHotkey* aiming = state.usingHotkey.Get();
  if (!aiming) return;
  // Refreshed before the press is tested, so the slot is used with this frame's aim.
  state.aimPosition = aiming->UpdateAimControls(Engine::Vector2(0, 0));
  if (Engine::Input::Of(GetWorld()).GetMouseButtonDown(0)) FinishHotkeyAimControls(false);
}

}  // namespace Varkendel
