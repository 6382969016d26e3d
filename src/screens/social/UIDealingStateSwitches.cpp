/*
 * Shows or hides four groups of scene objects to match both sides' states in the UIDealing on the
 * same object. Awake fills the groups and subscribes to six of the window's state events; each
 * event, and each enabling, leads to Refresh, which reads the current states.
 */
#include "screens/social/UIDealingStateSwitches.h"

#include <string_view>

#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "screens/social/UIDealing.h"

namespace Varkendel {

namespace {

void BindDefault(UIDealingStateSwitches::Objects& objects, Engine::GameObject& window,
                 std::initializer_list<std::string_view> names) {
  // A group with even one entry already set is kept whole; names are looked up only for an empty
  // one, and children not found are skipped.
  if (!objects.empty()) return;
  for (std::string_view name : names)
    if (Engine::GameObject* go = Engine::ChildBinding::Find(window, name)) objects.emplace_back(go);
}

void SetActive(const UIDealingStateSwitches::Objects& objects, bool active) {
  for (const Engine::Ref<Engine::GameObject>& go : objects)
    if (Engine::GameObject* object = go.Get()) object->SetActive(active);
}

}  // namespace

void UIDealingStateSwitches::Awake() {
  Engine::GameObject& window = GetGameObject();
  UIDealing* dealing = window.GetComponent<UIDealing>();
  if (!dealing) return;
  BindDefault(dealingControls, window, {"Lock", "SetGold"});
  BindDefault(lockedControls, window, {"Confirm"});
  BindDefault(anotherLockedMarkers, window, {"AnotherLocked"});
  BindDefault(anotherConfirmedMarkers, window, {"AnotherConfirmed"});
  // The window lives as long as this component: both sit on the same object.
  for (Engine::Event<>* event : {&dealing->onStateChangeToDealing, &dealing->onStateChangeToLock,
                                 &dealing->onStateChangeToConfirm, &dealing->onAnotherStateChangeToDealing,
                                 &dealing->onAnotherStateChangeToLock, &dealing->onAnotherStateChangeToConfirm})
    event->Add([this] { Refresh(); });
}

// Works out all four groups anew rather than switching one, so the order of events doesn't matter.
// The window must store a new state before raising its event. With the own side at ConfirmDealing,
// both own groups are hidden.
void UIDealingStateSwitches::Refresh() {
  const UIDealing* dealing = GetGameObject().GetComponent<UIDealing>();
  if (!dealing) return;
  SetActive(dealingControls, dealing->GetDealingState() == DealingState::Dealing);
  SetActive(lockedControls, dealing->GetDealingState() == DealingState::LockDealing);
  SetActive(anotherLockedMarkers, dealing->AnotherDealingState() == DealingState::LockDealing);
  SetActive(anotherConfirmedMarkers, dealing->AnotherDealingState() == DealingState::ConfirmDealing);
}

}  // namespace Varkendel
