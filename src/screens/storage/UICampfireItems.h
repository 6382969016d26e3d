#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "screens/storage/UIStorageItems.h"

namespace Engine {
class GameObject;
}

namespace Varkendel {

class CampFireEntity;

// The storage window of a campfire: its items as any storage's, how long it has burnt and the
// objects shown while it burns and while it does not. A target that is not a campfire (or one
// destroyed while the window is open) leaves only the storage part working.
class UICampfireItems : public UIStorageItems {
 public:
  Engine::Ref<TextWrapper> uiTextTurnOnElapsed;
  std::vector<Engine::Ref<Engine::GameObject>> turnOnObjects;
  std::vector<Engine::Ref<Engine::GameObject>> turnOffObjects;

  template <class V>
  void Fields(V& v) {
    UIStorageItems::Fields(v);
    v("uiTextTurnOnElapsed", uiTextTurnOnElapsed);
    v("turnOnObjects", turnOnObjects);
    v("turnOffObjects", turnOffObjects);
  }

  // The campfire of the open storage, or null.
  CampFireEntity* CampFire() const { return campFireEntity_.Get(); }

  void OnClickTurnOn();
  void OnClickTurnOff();

  // Seconds of burning as hours (of the day, 0 to 23), minutes and seconds: "HH:MM:SS".
  static std::string ElapsedText(float seconds);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Engine::Ref<CampFireEntity> campFireEntity_;
};

}  // namespace Varkendel
