#pragma once

#include <cstdint>

// Why a reward is granted; it selects the guild bonus that applies.
enum class RewardGivenType : uint8_t {
  None = 0,
  KillMonster = 1,
  PartyShare = 2,
  Quest = 3,
  Harvestable = 4,
};

// Experience and gold granted together, made by the gameplay rule from a monster or a quest.
struct Reward {
  int32_t exp = 0;
  int32_t gold = 0;
};
