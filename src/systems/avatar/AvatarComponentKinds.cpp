/*
 * Ties component names to their C++ types, so that content can create the components by name. One
 * public call runs the whole list under a once flag, and each entry goes through a helper that
 * skips names already taken.
 */
#include "systems/avatar/AvatarComponentKinds.h"

#include <mutex>
#include <string>

// The field types of the registered components must be complete for their field readers.
#include "definitions/driving/CameraPresetData.h"
#include "engine/anim/AimIk.h"
#include "engine/anim/InteractionSystem.h"
#include "engine/anim/LimbIk.h"
#include "engine/anim/LookAtIk.h"
#include "engine/anim/Ragdoll.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "systems/avatar/AiDriver.h"
#include "systems/avatar/CharacterIK.h"
#include "systems/avatar/CharacterRagdoll.h"
#include "systems/camera/CameraController.h"
#include "systems/camera/PreviewCameraController.h"
#include "systems/camera/VisibilityController.h"
#include "systems/touch/MobileInputConfig.h"
#include "systems/touch/MobileInputConfigManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/DestroyAudioObject.h"
#include "ui/input/PlayerInputManager.h"
#include "ui/input/PlayerInputMap.h"

namespace GameAssets::Scripts::Avatar::Character {

namespace {

// The first registration of a name wins: a kind that another module registered earlier is kept, so
// modules may list the same engine component without replacing each other's entry.
template <class T>
void Register(const char* name) {
  if (!Engine::ComponentTypes::Find(name)) Engine::Content::RegisterComponent<T>(name);
}

}  // namespace

void RegisterAvatarComponentKinds() {
  static std::once_flag once;
  // Callers on other threads wait here until the list is complete, so nobody returns to a
  // half-filled registry. If an entry throws, the flag stays unset and the next call runs the list
  // again; the name check then skips what was already added.
  std::call_once(once, [] {
    Register<Engine::Camera>("Camera");
    // What a template shows: its shape, and the sun of a scene.
    Register<Engine::MeshFilter>("MeshFilter");
    Register<Engine::Light>("Light");
    Register<Engine::Ragdoll>("Ragdoll");
    Register<Engine::LookAtIk>("LookAtIk");
    Register<Engine::LimbIk>("LimbIk");
    Register<Engine::AimIk>("AimIk");
    // Works as a pair with AimIk: CharacterIK chooses aim poses only when it finds both.
    Register<Engine::AimPoser>("AimPoser");
    Register<Engine::InteractionSystem>("InteractionSystem");
    // The thing a hand or foot holds; a vehicle seat refers to one for each limb, and SeatLimbs
    // passes it to the InteractionSystem.
    Register<Engine::InteractionObject>("InteractionObject");
    Register<CharacterIK>("CharacterIK");
    Register<CharacterRagdoll>("CharacterRagdoll");
    Register<AiDriver>("AiDriver");
    Register<Cameras::CameraController>("CameraController");
    Register<Cameras::PreviewCameraController>("PreviewCameraController");
    Register<Cameras::VisibilityController>("VisibilityController");
    Register<Cameras::LodController>("LodController");
    Register<Input::PlayerInputManager>("PlayerInputManager");
    Register<Input::PlayerInputMap>("PlayerInputMap");
    Register<Engine::AudioListener>("AudioListener");
    Register<Audio::AudioManager>("AudioManager");
    Register<Audio::DestroyAudioObject>("DestroyAudioObject");
    Register<Input::MobileInputConfig>("MobileInputConfig");
    Register<Input::MobileInputConfigManager>("MobileInputConfigManager");
  });
}

}  // namespace GameAssets::Scripts::Avatar::Character
