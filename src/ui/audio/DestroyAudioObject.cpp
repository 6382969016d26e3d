/*
 * Polls the object's audio source every frame and destroys the object once nothing is playing and
 * no pause screen is visible; an object without a source is removed the same way.
 */
#include "ui/audio/DestroyAudioObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "ui/audio/IPauseScreenView.h"

namespace GameAssets::Scripts::Audio {

void DestroyAudioObject::Start() { source_ = GetGameObject().GetComponent<Engine::AudioSource>(); }

void DestroyAudioObject::Update() {
  Engine::AudioSource* source = source_.Get();
  if (source && source->IsPlaying()) return;
  const auto* pause = GetWorld().Single<IPauseScreenView>();
  if (pause && pause->PauseScreenVisible()) return;
  Engine::Destroy(&GetGameObject());
}

}  // namespace GameAssets::Scripts::Audio
