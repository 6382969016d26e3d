#include "engine/vehicle/VehicleRecorder.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/VehicleController.h"

namespace Engine {

void VehicleRecorder::Record() {
  frames_.clear();
  next_ = 0;
  mode_ = RecordMode::Record;
}

void VehicleRecorder::Play() {
  VehicleController* car = carController.Get();
  if (!car || frames_.empty()) {
    Stop();
    return;
  }
  next_ = 0;
  mode_ = RecordMode::Play;
  car->externalController = true;
  car->externalInput = [self = Ref<VehicleRecorder>(this)] {
    VehicleRecorder* r = self.Get();
    if (!r || r->mode_ != RecordMode::Play || r->frames_.empty()) return VehicleInputs{};
    return r->frames_[std::min(r->next_, r->frames_.size() - 1)].inputs;
  };
  const Frame& first = frames_.front();
  car->GetTransform().SetPositionAndRotation(first.position, first.rotation);
  if (Rigidbody* body = car->Body()) body->SetVelocity(first.velocity);
}

void VehicleRecorder::Stop() {
  if (mode_ == RecordMode::Play)
    if (VehicleController* car = carController.Get()) car->externalController = false;
  mode_ = RecordMode::Neutral;
}

void VehicleRecorder::FixedUpdate() {
  VehicleController* car = carController.Get();
  if (!car) return;
  if (mode_ == RecordMode::Record) {
    Frame f;
    f.inputs = {car->throttleInput, car->brakeInput,  car->steerInput,  car->handbrakeInput,
                car->boostInput,    car->clutchInput, car->reverseInput};
    f.position = car->GetTransform().Position();
    f.rotation = car->GetTransform().Rotation();
    if (const Rigidbody* body = car->Body()) f.velocity = body->Velocity();
    frames_.push_back(f);
  } else if (mode_ == RecordMode::Play) {
    if (++next_ >= frames_.size()) Stop();
  }
}

}  // namespace Engine
