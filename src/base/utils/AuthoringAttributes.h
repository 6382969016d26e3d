#pragma once

#include <string>
#include <vector>

#include "engine/core/math/Color.h"

// Authoring-tool marks on fields. They change nothing at run time; they are kept so that tools
// reading the records can show them as authored.

struct ArrayElementTitleAttribute {
  std::string variableName;
  Engine::Color nullColor{0, 0, 0, 1};
  Engine::Color notNullColor{0, 0, 0, 1};

  explicit ArrayElementTitleAttribute(std::string name) : variableName(std::move(name)) {}
  // Four or more values: (r, g, b, a) from the first four; three: opaque; fewer: opaque black.
  static Engine::Color GetColor(const std::vector<float>& values) {
    if (values.size() >= 4) return Engine::Color(values[0], values[1], values[2], values[3]);
    if (values.size() == 3) return Engine::Color(values[0], values[1], values[2], 1.0f);
    return Engine::Color(0, 0, 0, 1);
  }
};

struct BaseShowConditionalAttribute {
  std::string conditionFieldName;
};

struct BoolShowConditionalAttribute : BaseShowConditionalAttribute {
  bool conditionValue = false;
};

struct IntShowConditionalAttribute : BaseShowConditionalAttribute {
  std::vector<int32_t> conditionValues;
};

struct StringShowConditionalAttribute : BaseShowConditionalAttribute {
  std::vector<std::string> conditionValues;
};

struct ReadOnlyFieldAttribute {};
