#include "kinds/entity/EntityRelayLimiter.h"

namespace Varkendel {

bool EntityRelayLimiter::TryPass(std::string_view name, double now) {
  Budget* budget = nullptr;
  for (Budget& b : budgets_)
    if (b.name == name) budget = &b;
  if (!budget) {
    budgets_.push_back(Budget{std::string(name)});
    budget = &budgets_.back();
  }
  // The oldest of the last kPerSecond passes must be a full second old.
  if (budget->count == kPerSecond && now - budget->passedAt[budget->next] < 1.0) return false;
  budget->passedAt[budget->next] = now;
  budget->next = (budget->next + 1) % kPerSecond;
  if (budget->count < kPerSecond) ++budget->count;
  return true;
}

}  // namespace Varkendel
