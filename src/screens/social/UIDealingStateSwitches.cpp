#include "screens/social/UIDealingStateSwitches.h"

#include <string_view>

#include "engine/core/ChildBinding.h"
#include "engine/core/GameObject.h"
#include "screens/social/UIDealing.h"

namespace Varkendel {

namespace {

void BindDefault(UIDealingStateSwitches::Objects& objects, Engine::GameObject& window,
                 std::initializer_list<std::string_view> names) {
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
  dealing->onStateChangeToDealing.Add([this] {
    SetActive(dealingControls, true);
    SetActive(lockedControls, false);
  });
  dealing->onStateChangeToLock.Add([this] {
    SetActive(dealingControls, false);
    SetActive(lockedControls, true);
  });
  dealing->onStateChangeToConfirm.Add([this] { SetActive(lockedControls, false); });
  dealing->onAnotherStateChangeToDealing.Add([this] {
    SetActive(anotherLockedMarkers, false);
    SetActive(anotherConfirmedMarkers, false);
  });
  dealing->onAnotherStateChangeToLock.Add([this] { SetActive(anotherLockedMarkers, true); });
  dealing->onAnotherStateChangeToConfirm.Add([this] {
    SetActive(anotherLockedMarkers, false);
    SetActive(anotherConfirmedMarkers, true);
  });
}

}  // namespace Varkendel
