#include "data/stats/CharacterStats.h"

#include <mutex>

#include "records/utils/DevExtUtils.h"

using Varkendel::DevExtUtils;

const CharacterStats CharacterStats::Empty{};

namespace {

// The fifteen combined fields; armor and testStats stay as they are.
constexpr float CharacterStats::*kCombined[] = {
    &CharacterStats::hp,        &CharacterStats::mp,           &CharacterStats::accuracy,
    &CharacterStats::evasion,   &CharacterStats::criRate,      &CharacterStats::criDmgRate,
    &CharacterStats::blockRate, &CharacterStats::blockDmgRate, &CharacterStats::moveSpeed,
    &CharacterStats::atkSpeed,  &CharacterStats::weightLimit,  &CharacterStats::slotLimit,
    &CharacterStats::stamina,   &CharacterStats::food,         &CharacterStats::water};

// One pass over the combined fields, each `op(field of a, field of b)`.
template <class Op>
CharacterStats Combine(CharacterStats a, const CharacterStats& b, Op op) {
  for (float CharacterStats::*field : kCombined) a.*field = op(a.*field, b.*field);
  return a;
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
  const CharacterStats sum = Combine(*this, b, [](float v, float w) { return v + w; });
  return DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(hooks, "Add", sum, b);
}

CharacterStats CharacterStats::Multiply(float multiplier) const {
  static const Varkendel::DevExtHookList& hooks = CombinerHooks("Multiply");
  const CharacterStats product = Combine(*this, *this, [multiplier](float v, float) { return v * multiplier; });
  return DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(hooks, "Multiply", product, multiplier);
}

CharacterStats CharacterStats::MultiplyStats(const CharacterStats& b) const {
  static const Varkendel::DevExtHookList& hooks = CombinerHooks("MultiplyStats");
  const CharacterStats product = Combine(*this, b, [](float v, float w) { return v * w; });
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
