#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children one after the other, top to bottom (vertical) or left to right (horizontal), with
// `spacing` between them. Sizes stay the children's unless the group controls them; a
// controlled size with force-expand fills the group across (and shares the length along).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool reverseArrangement = false;

  template <class V>
  void Fields(V& v) {
    v("spacing", spacing);
    v("childControlWidth", childControlWidth);
    v("childControlHeight", childControlHeight);
    v("childForceExpandWidth", childForceExpandWidth);
    v("childForceExpandHeight", childForceExpandHeight);
    v("reverseArrangement", reverseArrangement);
    v("childAlignment", childAlignment);
  }

  void SetLayout() override;
  Vector2 PreferredSize() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : vertical_(isVertical) {}

 private:
  bool vertical_;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace Engine
