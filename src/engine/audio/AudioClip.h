#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// A sound asset. Headless only its name and length matter (a non-looping sound ends after its
// length of real time divided by its pitch).
struct AudioClip {
  std::string name;
  float length = 0;  // seconds
  int32_t frequency = 44100;
  int32_t channels = 2;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

inline AudioClipPtr MakeAudioClip(std::string name, float length) {
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

}  // namespace Engine
