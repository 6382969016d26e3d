#pragma once

#include "base/utils/IncrementalValues.h"

class Attribute;

// Attribute amount records; an entry without attribute counts for nothing.
struct AttributeAmount {
  Attribute* attribute = nullptr;
  float amount = 0;

  template <class V>
  void Fields(V& v) {
    v("attribute", attribute);
    v("amount", amount);
  }
};

struct AttributeIncremental {
  Attribute* attribute = nullptr;
  IncrementalFloat amount;

  template <class V>
  void Fields(V& v) {
    v("attribute", attribute);
    v("amount", amount);
  }
};

// How much each point of an attribute adds to a damage.
struct DamageEffectivenessAttribute {
  Attribute* attribute = nullptr;
  float effectiveness = 0;

  template <class V>
  void Fields(V& v) {
    v("attribute", attribute);
    v("effectiveness", effectiveness);
  }
};
