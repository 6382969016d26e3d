#pragma once

#include <cstdint>
#include <vector>

#include "kinds/models/GameEntityModel.h"
#include "kinds/models/ModelCapabilities.h"

namespace TestSupport {

// A model that records what boarding tells a character's drive model: the driving flag and each
// drive state change (repeats of the same state are recorded once).
class DriveModelRecorder : public Varkendel::GameEntityModel, public Varkendel::IDriveModel {
 public:
  bool isDriving = false;
  int32_t driveState = -1;
  std::vector<int32_t> driveStates;

  void SetIsDriving(bool value) override { isDriving = value; }
  void SetDriveState(int32_t state) override {
    if (state != driveState) driveStates.push_back(state);
    driveState = state;
  }
};

}  // namespace TestSupport
