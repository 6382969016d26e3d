#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/vehicle/VehicleTypes.h"

namespace Engine {

class VehicleController;

enum class RecordMode : uint8_t { Neutral = 0, Play = 1, Record = 2 };

// Records one car's pose before each physics step with the inputs the step applied, and plays
// them back by writing the car's inputs each step, from the start pose of the recording (the
// car's own drivers leave it alone meanwhile).
class VehicleRecorder : public Behaviour {
 public:
  struct Frame {
    VehicleInputs inputs;
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    Vector3 velocity;
  };

  Ref<VehicleController> carController;

  RecordMode Mode() const { return mode_; }
  void Record();  // starts a new recording
  void Play();    // from the first frame; nothing to play leaves the recorder neutral
  void Stop();    // neutral; a playing car goes back to its own inputs
  const std::vector<Frame>& Frames() const { return frames_; }
  size_t PlayedFrames() const { return next_; }

 protected:
  void FixedUpdate() override;

 private:
  RecordMode mode_ = RecordMode::Neutral;
  std::vector<Frame> frames_;
  std::optional<Frame> pending_;  // the pose of the step that is running, short of its inputs
  size_t next_ = 0;
};

}  // namespace Engine
