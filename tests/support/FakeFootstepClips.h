#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "entities/presentation/IFootstepClips.h"

namespace TestSupport {

// The step lists of the audio manager with one clip each, named after the surface ("Default",
// "Stone", "Wood", "Metal", "Water"). Registered as its world's single while it lives.
class FakeFootstepClips : public Varkendel::IFootstepClips {
 public:
  std::array<std::vector<Engine::AudioClipPtr>, 5> lists{
      std::vector<Engine::AudioClipPtr>{Engine::MakeAudioClip("Default", 0.2f)},
      std::vector<Engine::AudioClipPtr>{Engine::MakeAudioClip("Stone", 0.2f)},
      std::vector<Engine::AudioClipPtr>{Engine::MakeAudioClip("Wood", 0.2f)},
      std::vector<Engine::AudioClipPtr>{Engine::MakeAudioClip("Metal", 0.2f)},
      std::vector<Engine::AudioClipPtr>{Engine::MakeAudioClip("Water", 0.2f)}};

  explicit FakeFootstepClips(Engine::World& world) : world_(world) {
    world_.RegisterSingle<Varkendel::IFootstepClips>(this);
  }
  ~FakeFootstepClips() override { world_.UnregisterSingle<Varkendel::IFootstepClips>(this); }
  FakeFootstepClips(const FakeFootstepClips&) = delete;
  FakeFootstepClips& operator=(const FakeFootstepClips&) = delete;

  const std::vector<Engine::AudioClipPtr>& StepClips(Varkendel::StepSurface surface) const override {
    return lists[static_cast<size_t>(surface)];
  }

 private:
  Engine::World& world_;
};

}  // namespace TestSupport
