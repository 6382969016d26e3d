#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"

#define GAME_SETTINGS_TYPE_VALUES(X) X(AimAssist, 0)
enum class GameSettingsType : int32_t { GAME_SETTINGS_TYPE_VALUES(ENGINE_ENUM_VALUE) };
ENGINE_ENUM_NAMES(GameSettingsType, GAME_SETTINGS_TYPE_VALUES);

namespace Varkendel {

// A toggle on the same object bound to one game setting: it shows the setting each time it is
// enabled and writes it when the player flips it.
class GameSettingsToggle : public Engine::Behaviour {
 public:
  GameSettingsType type = GameSettingsType::AimAssist;

  template <class V>
  void Fields(V& v) {
    v("type", type);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnValueChanged(bool value) const;

  Engine::Ref<Engine::Toggle> toggle_;
  Engine::Event<bool>::Handle handler_ = 0;
};

}  // namespace Varkendel
