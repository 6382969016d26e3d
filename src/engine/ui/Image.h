#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class ImageType : uint8_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod : uint8_t { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// A sprite on a canvas; a filled image shows `fillAmount` of it (gauges, cast bars).
class Image : public Graphic {
 public:
  std::string sprite;  // sprite asset name; empty draws a plain rectangle
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int32_t fillOrigin = 0;
  bool preserveAspect = false;

  template <class V>
  void Fields(V& v) {
    v("sprite", sprite);
    v("imageType", type);
    v("fillMethod", fillMethod);
    v("fillOrigin", fillOrigin);
    v("fillAmount", fillAmount_);
    v("preserveAspect", preserveAspect);
    v("color", color);
    v("raycastTarget", raycastTarget);
  }

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }

 private:
  float fillAmount_ = 1;
};

// A texture on a canvas (camera feeds, downloaded pictures).
class RawImage : public Graphic {
 public:
  std::string texture;
  Rect uvRect{0, 0, 1, 1};
  // A picture made at run time (a downloaded icon); while set it is drawn instead of `texture`.
  std::shared_ptr<const Texture2D> heldTexture;

  template <class V>
  void Fields(V& v) {
    v("texture", texture);
    v("color", color);
    v("raycastTarget", raycastTarget);
  }
};

}  // namespace Engine
