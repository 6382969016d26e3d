#pragma once

#include <string>

#include "engine/assets/DataAsset.h"

namespace GameAssets::Scripts::Interface {

// A font resource of the packaged content, named as the texts' `font` names it ("NotoSansAr").
class TextFont : public Engine::DataAsset {
 public:
  // The family the font file holds, for people reading the content.
  std::string family;

  template <class V>
  void Fields(V& v) {
    v("family", family);
  }
};

}  // namespace GameAssets::Scripts::Interface
