#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/core/math/Color.h"

#define RECORD_MODE_VALUES(X) X(Neutral, 0) X(Play, 1) X(Record, 2)
namespace GameAssets::Scripts::Managers {
enum class RecordMode : int32_t { RECORD_MODE_VALUES(ENGINE_ENUM_VALUE) };
}  // namespace GameAssets::Scripts::Managers
ENGINE_ENUM_NAMES(GameAssets::Scripts::Managers::RecordMode, RECORD_MODE_VALUES);
#undef RECORD_MODE_VALUES

namespace GameAssets::Scripts::Managers {

// The open-world scene's set-up: the minimap, the three cameras, the fog, and the traffic once
// the gameplay camera exists. Bound to the open-world scene (the first one wins).
class OpenWorldManager : public Engine::Behaviour {
 public:
  static constexpr float kFogStart = 250.0f;
  static constexpr float kFogEnd = 950.0f;

  static OpenWorldManager* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<OpenWorldManager>() : nullptr;
  }

  RecordMode recordMode = RecordMode::Neutral;
  Engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};
  bool _trafficIsInitialized = false;

  template <class V>
  void Fields(V& v) {
    v("recordMode", recordMode);
    v("fogColor", fogColor);
  }

  void InitCameraAndInterface();
  void ActivateFog();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Managers
