/*
 * Runs the part of the three stat combiners that goes through extension hooks. The inline
 * operations in the header combine fifteen fields first; at a combiner's first use ResolveCombiner
 * makes its hook list, stores whether that list holds only the record's own method, and so decides
 * the path of later calls. With the own method alone, testStats is finished inline; otherwise the
 * Hooked functions here pass the partly combined record through the list. The own methods have to
 * be registered before a list is made, which CombinerHooks sees to.
 */
#include "definitions/stats/CharacterStats.h"

#include <mutex>
#include <typeindex>

#include "base/utils/DevExtUtils.h"

using Varkendel::DevExtUtils;

const CharacterStats CharacterStats::Empty{};

void CharacterStats::RegisterOwnHooks() {
  // Each of the three lists calls this while it is being made; call_once lets one call register
  // and holds concurrent ones until that is done.
  static std::once_flag once;
  std::call_once(once, [] {
    DevExtUtils::AddInstance<CharacterStats>("Add", &CharacterStats::DevExtDemo_Add);
    DevExtUtils::AddInstance<CharacterStats>("Multiply", &CharacterStats::DevExtDemo_Multiply);
    DevExtUtils::AddInstance<CharacterStats>("MultiplyStats", &CharacterStats::DevExtDemo_MultiplyStats);
  });
}

namespace {

// One combiner's hook list, made at its first firing (after the record's own methods are
// registered) and kept: a combiner runs many times per cache rebuild.
const Varkendel::DevExtHookList& CombinerHooks(std::string_view name) {
  CharacterStats::RegisterOwnHooks();
  return DevExtUtils::Hooks(typeid(CharacterStats), name, Varkendel::DevExtKind::Instance);
}

const Varkendel::DevExtHookList& AddHooks() {
  // The static is initialized once, even with several threads arriving, so later firings skip the
  // lookup by name.
  static const Varkendel::DevExtHookList& hooks = CombinerHooks("Add");
  return hooks;
}
const Varkendel::DevExtHookList& MultiplyHooks() {
  static const Varkendel::DevExtHookList& hooks = CombinerHooks("Multiply");
  return hooks;
}
const Varkendel::DevExtHookList& MultiplyStatsHooks() {
  static const Varkendel::DevExtHookList& hooks = CombinerHooks("MultiplyStats");
  return hooks;
}

// The record's own method is registered before any list is made, so a list of one method
// declared on the record itself is that method.
bool OnlyOwn(const Varkendel::DevExtHookList& list) {
  const auto& entries = list.Entries();
  return entries.size() == 1 && !entries[0].adjust && entries[0].method &&
         entries[0].method->declaringType == std::type_index(typeid(CharacterStats));
}

}  // namespace

bool CharacterStats::ResolveCombiner(Combiner combiner) {
  const Varkendel::DevExtHookList& hooks = combiner == Combiner::Add        ? AddHooks()
                                           : combiner == Combiner::Multiply ? MultiplyHooks()
                                                                            : MultiplyStatsHooks();
  const bool own = OnlyOwn(hooks);
  // The release store pairs with the acquire load in OnlyOwnHooks. Threads that arrive together
  // read the same list.
  combinerStates_[static_cast<size_t>(combiner)].store(own ? kOwnOnly : kHooked, std::memory_order_release);
  return own;
}

CharacterStats CharacterStats::AddHooked(const CharacterStats& r, const CharacterStats& b) {
  // `r` already holds the fifteen sums, but its testStats is still the left operand's.
  return DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(AddHooks(), "Add", r, b);
}

CharacterStats CharacterStats::MultiplyHooked(const CharacterStats& r, float multiplier) {
  return DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(MultiplyHooks(), "Multiply", r, multiplier);
}

CharacterStats CharacterStats::MultiplyStatsHooked(const CharacterStats& r, const CharacterStats& b) {
  return DevExtUtils::InvokeInstanceDevExtMethodsLoopItself(MultiplyStatsHooks(), "MultiplyStats", r, b);
}

CharacterStats CharacterStats::DevExtDemo_Add(CharacterStats b) {
  // Has to match the shortcut in Add: testStats 2 and 3 give 5 on either path.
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
