#pragma once

#include "definitions/driving/CustomizationData.h"

namespace GameAssets::Scripts::Data {

// A furniture set of a home.
class PropertyCustomizationData : public CustomizationData {
 public:
  template <class V>
  void Fields(V& v) {
    CustomizationData::Fields(v);
  }
};

}  // namespace GameAssets::Scripts::Data
