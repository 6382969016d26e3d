#pragma once

#include <string>

namespace Varkendel {

// The campfire's extra save text: the burning flag as a byte (255 burning, 0 not), a colon and
// the seconds burnt, always with "." as the decimal point whatever the process's locale.
class CampFireSaveText {
 public:
  static std::string Write(bool isTurnOn, float turnOnElapsed);
  // An empty text changes nothing; a text of exactly two parts sets each value whose part
  // parses (the byte's value other than 0 burns), and leaves the other as it was.
  static void Read(const std::string& text, bool& isTurnOn, float& turnOnElapsed);
};

}  // namespace Varkendel
