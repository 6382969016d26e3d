#pragma once

#include <cstdint>

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"

enum class SummonType : uint8_t;

namespace Varkendel {
class BaseCharacterEntity;
}

// What a summon record asks of the character entity that summons: where its monster appears.
// The character entities implement it next to the record interfaces.
class ISummoner {
 public:
  virtual ~ISummoner() = default;
  virtual Engine::Vector3 GetSummonPosition() const = 0;
  virtual Engine::Quaternion GetSummonRotation() const = 0;
};

// What a summon record asks of the monster entity it brought out; its level, experience and
// pools it reads and writes through the monster's character record.
class ISummonedMonster {
 public:
  virtual ~ISummonedMonster() = default;
  // Binds the monster to its summoner and sets it up at `level`.
  virtual void Summon(Varkendel::BaseCharacterEntity* summoner, SummonType type, int16_t level) = 0;
  // Destroys the monster on every peer.
  virtual void UnSummon() = 0;
};
