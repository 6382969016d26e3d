#pragma once

#include "engine/core/Behaviour.h"
#include "systems/vehicles/ICarServices.h"

namespace GameAssets::Scripts::Bindings {

// The cars' and the player manager's warnings on the notification bar of its object (or of the
// world's, when it has none). The world's ICarNotices while it lives.
class GameCarNotices : public Engine::Behaviour, public Managers::ICarNotices {
 public:
  void ShowWarning(Managers::NotificationLabelType label) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace GameAssets::Scripts::Bindings
