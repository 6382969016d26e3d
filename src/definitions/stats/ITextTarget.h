#pragma once

#include <string>

// A text on screen that the data layer writes, such as one stat line of a character window. The
// windows' text wrapper implements it; the data layer never sees the window itself.
class ITextTarget {
 public:
  virtual ~ITextTarget() = default;
  virtual void SetText(std::string value) = 0;
};
