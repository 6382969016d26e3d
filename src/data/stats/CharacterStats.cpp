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

namespace {

// The list of one combiner's hook, made at its first firing (after the record's own methods are
// registered) and kept: a combiner runs many times per cache rebuild.
const Varkendel::DevExtHookList& CombinerHooks(std::string_view name) {
  CharacterStats::RegisterOwnHooks();
  return DevExtUtils::Hooks(typeid(CharacterStats), name, Varkendel::DevExtKind::Instance);
}

}  // namespace

CharacterStats CharacterStats::Add(const CharacterStats& b) const {
  static const Varkendel::DevExtHookList& hooks = CombinerHooks("Add");
  const CharacterStats sum = Combine(*this, [&](size_t i, float v) { return v + Field(b, i); });
  return DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(hooks, "Add", sum, b);
}

CharacterStats CharacterStats::Multiply(float multiplier) const {
  static const Varkendel::DevExtHookList& hooks = CombinerHooks("Multiply");
  const CharacterStats product = Combine(*this, [&](size_t, float v) { return v * multiplier; });
  return DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(hooks, "Multiply", product, multiplier);
}

CharacterStats CharacterStats::MultiplyStats(const CharacterStats& b) const {
  static const Varkendel::DevExtHookList& hooks = CombinerHooks("MultiplyStats");
  const CharacterStats product = Combine(*this, [&](size_t i, float v) { return v * Field(b, i); });
  return DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(hooks, "MultiplyStats", product, b);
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
