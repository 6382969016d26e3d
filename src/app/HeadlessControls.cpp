/*
 * Builds a one-line report on the player's controls by asking the world for the input manager, the
 * gameplay camera and the audio manager in turn. Each lookup adds its own phrase whether or not it
 * finds something, so a missing part does not cut the rest short. No frame is stepped here, so the
 * line shows the state at the moment of the call.
 */
#include "app/HeadlessControls.h"

#include <sstream>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "systems/camera/CameraController.h"
#include "systems/camera/ICameraPlayer.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/IAudioListenerPose.h"
#include "ui/input/PlayerInputActions.h"
#include "ui/input/PlayerInputManager.h"

namespace GameAssets::Scripts::Data {

namespace {

// A value outside the five cases leaves the switch and reads "unknown", so the caller's stream
// gets a valid string for every mode.
const char* ModeName(Racing::CameraMode mode) {
  switch (mode) {
    case Racing::CameraMode::Tps: return "behind";
    case Racing::CameraMode::Fps: return "cockpit";
    case Racing::CameraMode::Wheel: return "wheel";
    case Racing::CameraMode::Fixed: return "fixed";
    case Racing::CameraMode::Cinematic: return "cinematic";
  }
  return "unknown";
}

}  // namespace

std::string HeadlessControls::Describe(Engine::World& world) {
  std::ostringstream line;
  line << "Controls: ";
  if (Input::PlayerInputManager::Instance(world)) {
    Engine::Input& input = Engine::Input::Of(world);
    int actions = 0;
    for (const auto& action : Input::PlayerInputActions::All())
      if (input.FindAction(action.name)) ++actions;
    line << "input manager up with " << actions << " of " << Input::PlayerInputActions::All().size() << " actions";
  } else {
    line << "no input manager";
  }
  if (const Cameras::CameraController* camera = Cameras::CameraController::Instance(world)) {
    // No camera player and one that is not ready yet both read as "waiting for the player".
    const Cameras::ICameraPlayer* player = Cameras::ICameraPlayer::Instance(world);
    line << ", gameplay camera up in the " << ModeName(camera->cameraMode) << " view ("
         << (player && player->IsCameraReady() ? "following the player" : "waiting for the player") << ")";
  } else {
    line << ", no gameplay camera";
  }
  if (const Audio::AudioManager* audio = Audio::AudioManager::Instance(world)) {
    // The tests run in order: a missing listener hides the poses, and the gameplay camera wins
    // over the menu camera when both are present.
    line << ", audio manager up (listener "
         << (!audio->audioListener                        ? "missing"
             : world.Single<Audio::IGameplayCameraPose>() ? "on the gameplay camera"
             : world.Single<Audio::IPreviewCameraPose>()  ? "on the menu camera"
                                                          : "at the origin")
         << ")";
  } else {
    line << ", no audio manager";
  }
  return line.str();
}

}  // namespace GameAssets::Scripts::Data
