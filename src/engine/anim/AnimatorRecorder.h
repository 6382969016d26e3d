#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {

class Animator;

// Records what an animator did, for tests: a sample after every evaluation (states and every
// parameter) and each state entered.
class AnimatorRecorder {
 public:
  struct LayerSample {
    std::string state;
    float normalizedTime = 0;
    bool inTransition = false;
  };
  struct Sample {
    int64_t frame = 0;
    float dt = 0;
    std::vector<LayerSample> layers;
    std::unordered_map<std::string, float> values;  // floats, ints, and bools/triggers as 0 or 1
  };
  struct Entered {
    int64_t frame = 0;
    int32_t layer = 0;
    std::string state;
  };

  explicit AnimatorRecorder(Animator& animator);
  ~AnimatorRecorder();
  AnimatorRecorder(const AnimatorRecorder&) = delete;
  AnimatorRecorder& operator=(const AnimatorRecorder&) = delete;

  const std::vector<Sample>& Samples() const { return samples_; }
  const std::vector<Entered>& StatesEntered() const { return entered_; }
  // Names of the states entered on `layer`, in order.
  std::vector<std::string> StatePath(int32_t layer = 0) const;
  void Clear();

 private:
  Ref<Animator> animator_;
  Event<float>::Handle advancedHandle_ = 0;
  Event<int32_t, const std::string&>::Handle enteredHandle_ = 0;
  std::vector<Sample> samples_;
  std::vector<Entered> entered_;
};

}  // namespace Engine
