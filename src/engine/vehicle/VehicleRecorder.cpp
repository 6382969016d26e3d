/*
 * Records a car's inputs step by step and replays them through the same controller. Recording
 * pairs each pose with the inputs found one FixedUpdate later. Playback sets pose and velocity
 * from the first frame only, then feeds one frame's inputs per step until they run out and Stop
 * hands the car back.
 */
#include "engine/vehicle/VehicleRecorder.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"

namespace Engine {

void VehicleRecorder::Record() {
  frames_.clear();
  pending_.reset();
  next_ = 0;
  mode_ = RecordMode::Record;
}

void VehicleRecorder::Play() {
  VehicleController* car = carController.Get();
  pending_.reset();
  if (!car || frames_.empty()) {
    Stop();
    return;
  }
  next_ = 0;
  mode_ = RecordMode::Play;
  car->externalController = true;
  car->scriptedInputs = true;
  const Frame& first = frames_.front();
  car->GetTransform().SetPositionAndRotation(first.position, first.rotation);
  if (Rigidbody* body = car->Body()) body->SetVelocity(first.velocity);
}

void VehicleRecorder::Stop() {
  if (mode_ == RecordMode::Play)
    if (VehicleController* car = carController.Get()) {
      car->externalController = false;
      car->scriptedInputs = false;
    }
  // The unfinished frame is dropped, so a recording over ten FixedUpdates holds nine frames.
  pending_.reset();
  mode_ = RecordMode::Neutral;
}

void VehicleRecorder::FixedUpdate() {
  VehicleController* car = carController.Get();
  if (!car) return;
  if (mode_ == RecordMode::Record) {
    // The inputs of a step are known once it has run: the pose before it waits for them.
    if (pending_) {
      pending_->inputs = car->applied;
      frames_.push_back(*pending_);
    }
    pending_ = Frame{};  // not emplace(): clang cannot tell a nested class with member defaults default-constructible
    Frame& f = *pending_;
    f.position = car->GetTransform().Position();
    f.rotation = car->GetTransform().Rotation();
    if (const Rigidbody* body = car->Body()) f.velocity = body->Velocity();
  } else if (mode_ == RecordMode::Play) {
    // Checked before reading, so the last frame's inputs get their whole step before the car is
    // released.
    if (next_ >= frames_.size()) {
      Stop();
      return;
    }
    car->inputs = frames_[next_++].inputs;
  }
}

}  // namespace Engine
