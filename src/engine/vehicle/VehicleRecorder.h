#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/vehicle/VehicleTypes.h"

namespace Engine {

class VehicleController;

enum class RecordMode : uint8_t { Neutral = 0, Play = 1, Record = 2 };

// Records one car's inputs and pose each physics step, and plays them back by driving the car
// as an externally controlled car from the start pose of the recording.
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
  size_t next_ = 0;
};

}  // namespace Engine
