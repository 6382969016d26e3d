#pragma once

#include <string>

// One localised text: a language key and the text in that language.
struct LanguageData {
  std::string key;
  std::string value;

  template <class V>
  void Fields(V& v) {
    v("key", key);
    v("value", value);
  }
};
