/*
 * Ties a UI toggle to a game setting: enabling copies the setting into the toggle, and a change
 * event copies the toggle back into the setting.
 */
#include "control/scene/GameSettingsToggle.h"

#include "definitions/core/GameInstance.h"
#include "engine/core/GameObject.h"

namespace Varkendel {

void GameSettingsToggle::Awake() {
  toggle_ = GetGameObject().GetComponent<Engine::Toggle>();
  Engine::Toggle* toggle = toggle_.Get();
  if (!toggle) return;
  // Attached once, however often the object wakes.
  if (handler_) toggle->onValueChanged.Remove(handler_);
  handler_ = toggle->onValueChanged.Add([this](bool value) { OnValueChanged(value); });
}

void GameSettingsToggle::OnEnable() {
  GameInstance* instance = GameInstance::Instance();
  Engine::Toggle* toggle = toggle_.Get();
  if (!toggle || !instance) return;
  // Set without notifying, so that showing the value does not write it straight back.
  if (type == GameSettingsType::AimAssist) toggle->SetIsOnWithoutNotify(instance->GetAimAssist());
}

void GameSettingsToggle::OnDestroy() {
  // The handler captures `this`, so it must be gone before this component is.
  if (Engine::Toggle* toggle = toggle_.Get(); toggle && handler_) toggle->onValueChanged.Remove(handler_);
  handler_ = 0;
}

void GameSettingsToggle::OnValueChanged(bool value) const {
  GameInstance* instance = GameInstance::Instance();
  if (!instance) return;
  if (type == GameSettingsType::AimAssist) instance->SetAimAssist(value);
}

}  // namespace Varkendel
