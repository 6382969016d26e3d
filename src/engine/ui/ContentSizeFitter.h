#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Engine {

enum class FitMode : uint8_t { Unconstrained = 0, PreferredSize = 2 };

// Sizes its object to the preferred size of the layout group on it (a list that grows with
// its entries, inside a scroll view).
class ContentSizeFitter : public Behaviour {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  template <class V>
  void Fields(V& v) {
    v("horizontalFit", horizontalFit);
    v("verticalFit", verticalFit);
  }

  void Fit();

 protected:
  void OnEnable() override;
};

}  // namespace Engine
