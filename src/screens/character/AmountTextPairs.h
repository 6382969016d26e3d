#pragma once

#include "engine/core/Ref.h"
#include "ui/kit/TextWrapper.h"

class Attribute;
class BaseSkill;
class DamageElement;

namespace Varkendel {

// One fixed text of an amount view and the key whose line it shows. An element pair without an
// element stands for the game's default damage element.
struct UIDamageElementTextPair {
  DamageElement* damageElement = nullptr;
  Engine::Ref<TextWrapper> uiText;
  template <class V>
  void Fields(V& v) {
    v("damageElement", damageElement);
    v("uiText", uiText);
  }
};

// The resistance and armour tables name their texts by element the same way.
using UIResistanceTextPair = UIDamageElementTextPair;
using UIArmorTextPair = UIDamageElementTextPair;

struct UIAttributeTextPair {
  Attribute* attribute = nullptr;
  Engine::Ref<TextWrapper> uiText;
  template <class V>
  void Fields(V& v) {
    v("attribute", attribute);
    v("uiText", uiText);
  }
};

struct UISkillTextPair {
  BaseSkill* skill = nullptr;
  Engine::Ref<TextWrapper> uiText;
  template <class V>
  void Fields(V& v) {
    v("skill", skill);
    v("uiText", uiText);
  }
};

}  // namespace Varkendel
