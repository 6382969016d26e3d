/*
 * Holds the table of input actions and registers them with the engine, a row's position serving as
 * its numeric id.
 */
#include "ui/input/PlayerInputActions.h"

#include "engine/input/Input.h"

namespace GameAssets::Scripts::Input {

// New actions belong at the end: inserting a row would shift the ids after it, including those
// that DeviceKindActionA and DeviceKindActionB may name.
const std::array<PlayerInputActions::Entry, 20>& PlayerInputActions::All() {
  // Ids 1 and 9 tell the device kind: the view stick or mouse, and the steering.
  static const std::array<Entry, 20> all{{
      {Map, false},      {ViewDeltaX, true},   {ViewDeltaY, true},     {LeftMouseButton, false},
      {Pause, false},    {PhotoCamera, false}, {ResetPosition, false}, {ChangeCamera, false},
      {Sprint, false},   {Steering, true},     {Activate, false},      {TiltHorizontal, true},
      {Throttle, true},  {Brake, true},        {Handbrake, true},      {NOS, true},
      {LookBack, false}, {MoveDeltaX, true},   {MoveDeltaY, true},     {Jump, false},
  }};
  return all;
}

void PlayerInputActions::Register(Engine::Input& input) {
  const auto& all = All();
  for (size_t id = 0; id < all.size(); ++id) {
    // Skips names the input already has, so a second call adds nothing.
    if (input.FindAction(all[id].name)) continue;
    input.AddAction(all[id].name, all[id].axis ? Engine::InputActionType::Axis : Engine::InputActionType::Button,
                    static_cast<int32_t>(id));
  }
}

}  // namespace GameAssets::Scripts::Input
