#include "data/stats/CharacterStats.h"

#include <mutex>
#include <typeindex>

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

// One combiner's hook list, made at its first firing (after the record's own methods are
// registered) and kept: a combiner runs many times per cache rebuild. When the list holds only
// the record's own method, the combiner does that method's work inline: the same result without
// a call through the list for every sum.
struct CombinerHooks {
  const Varkendel::DevExtHookList& hooks;
  bool onlyOwn;

  explicit CombinerHooks(std::string_view name)
      : hooks((CharacterStats::RegisterOwnHooks(),
               DevExtUtils::Hooks(typeid(CharacterStats), name, Varkendel::DevExtKind::Instance))),
        onlyOwn(OnlyOwn(hooks)) {}

  static bool OnlyOwn(const Varkendel::DevExtHookList& list) {
    // The record's own method is registered before any list is made, so a list of one method
    // declared on the record itself is that method.
    const auto& entries = list.Entries();
    return entries.size() == 1 && !entries[0].adjust && entries[0].method &&
           entries[0].method->declaringType == std::type_index(typeid(CharacterStats));
  }
};

}  // namespace

CharacterStats CharacterStats::Add(const CharacterStats& b) const {
  static const CombinerHooks combiner("Add");
  CharacterStats sum = Combine(*this, b, [](float v, float w) { return v + w; });
  if (combiner.onlyOwn) {
    sum.testStats += b.testStats;
    return sum;
  }
  return DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(combiner.hooks, "Add", sum, b);
}

CharacterStats CharacterStats::Multiply(float multiplier) const {
  static const CombinerHooks combiner("Multiply");
  CharacterStats product = Combine(*this, *this, [multiplier](float v, float) { return v * multiplier; });
  if (combiner.onlyOwn) {
    product.testStats *= multiplier;
    return product;
  }
  return DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(combiner.hooks, "Multiply", product, multiplier);
}

CharacterStats CharacterStats::MultiplyStats(const CharacterStats& b) const {
  static const CombinerHooks combiner("MultiplyStats");
  CharacterStats product = Combine(*this, b, [](float v, float w) { return v * w; });
  if (combiner.onlyOwn) {
    product.testStats *= b.testStats;
    return product;
  }
  return DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(combiner.hooks, "MultiplyStats", product, b);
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
