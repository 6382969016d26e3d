#pragma once

// Per-damage-element amount records. An entry without element counts for the game instance's
// default damage element.

#include "base/utils/IncrementalValues.h"
#include "base/utils/MinMaxFloat.h"

class DamageElement;

template <class Amount>
struct ElementAmount {
  DamageElement* damageElement = nullptr;
  Amount amount{};

  template <class V>
  void Fields(V& v) {
    v("damageElement", damageElement);
    v("amount", amount);
  }
};

struct DamageAmount : ElementAmount<MinMaxFloat> {};
struct DamageIncremental : ElementAmount<IncrementalMinMaxFloat> {};
struct ResistanceAmount : ElementAmount<float> {};
struct ResistanceIncremental : ElementAmount<IncrementalFloat> {};
struct ArmorAmount : ElementAmount<float> {};
struct ArmorIncremental : ElementAmount<IncrementalFloat> {};

// The per-element rates an attack applies to the weapon's damage.
struct DamageInflictionAmount {
  DamageElement* damageElement = nullptr;
  float rate = 0;

  template <class V>
  void Fields(V& v) {
    v("damageElement", damageElement);
    v("rate", rate);
  }
};

struct DamageInflictionIncremental {
  DamageElement* damageElement = nullptr;
  IncrementalFloat rate;

  template <class V>
  void Fields(V& v) {
    v("damageElement", damageElement);
    v("rate", rate);
  }
};
