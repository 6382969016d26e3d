#include "data/stats/CharacterStats.h"

#include <mutex>

#include "records/utils/DevExtUtils.h"

using Varkendel::DevExtUtils;

const CharacterStats CharacterStats::Empty{};

namespace {

// The fifteen combined fields; armor and testStats stay as they are.
template <class Op>
CharacterStats Combine(CharacterStats a, Op op) {
  float* fields[] = {&a.hp,          &a.mp,        &a.accuracy,     &a.evasion,   &a.criRate,
                     &a.criDmgRate,  &a.blockRate, &a.blockDmgRate, &a.moveSpeed, &a.atkSpeed,
                     &a.weightLimit, &a.slotLimit, &a.stamina,      &a.food,      &a.water};
  for (size_t i = 0; i < std::size(fields); ++i) *fields[i] = op(i, *fields[i]);
  return a;
}

float Field(const CharacterStats& s, size_t i) {
  const float fields[] = {s.hp,          s.mp,        s.accuracy,     s.evasion,   s.criRate,
                          s.criDmgRate,  s.blockRate, s.blockDmgRate, s.moveSpeed, s.atkSpeed,
                          s.weightLimit, s.slotLimit, s.stamina,      s.food,      s.water};
  return fields[i];
}

}  // namespace

void CharacterStats::RegisterOwnHooks() {
  static std::once_flag once;
  std::call_once(once, [] {
    DevExtUtils::AddInstance<CharacterStats>("Add", &CharacterStats::DevExtDemo_Add);
    DevExtUtils::AddInstance<CharacterStats>("Multiply", &CharacterStats::DevExtDemo_Multiply);
    DevExtUtils::AddInstance<CharacterStats>("MultiplyStats", &CharacterStats::DevExtDemo_MultiplyStats);
  });
}

CharacterStats CharacterStats::Add(const CharacterStats& b) const {
  RegisterOwnHooks();
  const CharacterStats sum = Combine(*this, [&](size_t i, float v) { return v + Field(b, i); });
  return DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(sum, "Add", {b});
}

CharacterStats CharacterStats::Multiply(float multiplier) const {
  RegisterOwnHooks();
  const CharacterStats product = Combine(*this, [&](size_t, float v) { return v * multiplier; });
  return DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(product, "Multiply", {multiplier});
}

CharacterStats CharacterStats::MultiplyStats(const CharacterStats& b) const {
  RegisterOwnHooks();
  const CharacterStats product = Combine(*this, [&](size_t i, float v) { return v * Field(b, i); });
  return DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(product, "MultiplyStats", {b});
}

CharacterStats CharacterStats::DevExtDemo_Add(CharacterStats b) {
  testStats += b.testStats;
  return *this;
}

CharacterStats CharacterStats::DevExtDemo_Multiply(float multiplier) {
  testStats *= multiplier;
  return *this;
}

CharacterStats CharacterStats::DevExtDemo_MultiplyStats(CharacterStats b) {
  testStats *= b.testStats;
  return *this;
}
