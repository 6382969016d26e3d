#pragma once

#include <string>

namespace GameAssets::Scripts::Data {

// One AI opponent of a race.
struct InfoRacer {
  std::string name;

  template <class V>
  void Fields(V& v) {
    v("name", name);
  }
};

}  // namespace GameAssets::Scripts::Data
