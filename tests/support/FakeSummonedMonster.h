#pragma once

#include "definitions/character/CharacterData.h"
#include "kinds/types/GameEntityTypes.h"

namespace TestSupport {

// Stands in for a summoned monster entity a summon record binds to: a character entity that is also
// a plain character record, so views that read the summoned character see its values.
class FakeSummonedMonster : public Varkendel::BaseCharacterEntity, public CharacterData {
 public:
  template <class V>
  void Fields(V& /*v*/) {}
  // The record side (the entity side has hit points of its own).
  CharacterData& Record() { return *this; }
};

}  // namespace TestSupport
