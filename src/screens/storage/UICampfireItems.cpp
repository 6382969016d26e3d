/*
 * Adds a burning clock and on/off parts to the storage window. The fire is taken from the target
 * entity on enabling, read every frame in Update and dropped on disabling. A click only sends a
 * request with the fire's object id; the display follows when the entity itself reports the new
 * state.
 */
#include "screens/storage/UICampfireItems.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "entities/building/CampFireEntity.h"
#include "screens/character/NamedChildren.h"
#include "screens/storage/IStorageRequests.h"
#include "ui/kit/TextWrapper.h"

namespace Varkendel {

std::string UICampfireItems::ElapsedText(float seconds) {
  // Whole seconds of a time span; a fire cannot have burnt for less than nothing.
  const int64_t total = std::isfinite(seconds) && seconds > 0 ? static_cast<int64_t>(seconds) : 0;
  // Full days are dropped: 3725.9 seconds become 3725 and give "01:02:05", while 90000 seconds are
  // 25 hours and give "01:00:00". NaN, infinite and negative times give "00:00:00".
  const int64_t hours = (total / 3600) % 24;
  const int64_t minutes = (total / 60) % 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                static_cast<long long>(minutes), static_cast<long long>(total % 60));
  return text;
}

void UICampfireItems::Awake() {
  UIStorageItems::Awake();
  // The parts the layout left unset: the text "Elapsed", the objects "Burning" (shown while the
  // fire burns) and "Out" (while it does not), and the buttons "TurnOn" and "TurnOff".
  NamedChildren::Bind(uiTextTurnOnElapsed, GetGameObject(), "Elapsed");
  // A list the layout has filled is kept as it is; the named child is looked up for an empty one
  // only.
  if (turnOnObjects.empty())
    if (Engine::GameObject* burning = NamedChildren::Find(GetGameObject(), "Burning"))
      turnOnObjects.emplace_back(burning);
  if (turnOffObjects.empty())
    if (Engine::GameObject* out = NamedChildren::Find(GetGameObject(), "Out")) turnOffObjects.emplace_back(out);
  auto bindButton = [this](const char* name, void (UICampfireItems::*click)()) {
    Engine::GameObject* found = NamedChildren::Find(GetGameObject(), name);
    auto* button = found ? found->GetComponent<Engine::Button>() : nullptr;
    if (!button) return;
    // The handler holds a Ref instead of the bare pointer, so a click that outlives the window
    // does nothing.
    button->onClick.Add([self = Engine::Ref<UICampfireItems>(this), click] {
      if (UICampfireItems* window = self.Get()) (window->*click)();
    });
  };
  bindButton("TurnOn", &UICampfireItems::OnClickTurnOn);
  bindButton("TurnOff", &UICampfireItems::OnClickTurnOff);
}

void UICampfireItems::OnEnable() {
  UIStorageItems::OnEnable();
  // Any other kind of target gives null here, and Update then stops after the storage part.
  campFireEntity_ = dynamic_cast<CampFireEntity*>(TargetEntity());
}

void UICampfireItems::OnDisable() {
  UIStorageItems::OnDisable();
  campFireEntity_ = nullptr;
}

void UICampfireItems::Update() {
  UIStorageItems::Update();
  CampFireEntity* campFire = campFireEntity_.Get();
  // When the fire is gone, the text and the objects keep their last state.
  if (!campFire) return;
  if (TextWrapper* text = uiTextTurnOnElapsed.Get()) text->SetText(ElapsedText(campFire->TurnOnElapsed()));
  const bool on = campFire->IsTurnOn();
  for (const auto& object : turnOnObjects)
    if (Engine::GameObject* go = object.Get()) go->SetActive(on);
  for (const auto& object : turnOffObjects)
    if (Engine::GameObject* go = object.Get()) go->SetActive(!on);
}

void UICampfireItems::OnClickTurnOn() {
  if (CampFireEntity* campFire = campFireEntity_.Get()) IStorageRequests::Owning().TurnOnCampFire(campFire->ObjectId());
}

void UICampfireItems::OnClickTurnOff() {
  if (CampFireEntity* campFire = campFireEntity_.Get())
    IStorageRequests::Owning().TurnOffCampFire(campFire->ObjectId());
}

}  // namespace Varkendel
