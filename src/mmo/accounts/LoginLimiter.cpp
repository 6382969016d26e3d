#include "mmo/accounts/LoginLimiter.h"

#include "mmo/store/StoreNames.h"

namespace Varkendel::MMO {

void LoginLimiter::Expire(Times& times, double now, double window) {
  while (!times.empty() && times.front() <= now - window) times.pop_front();
}

bool LoginLimiter::TryAttempt(const std::string& account, const std::string& address, double now) {
  Trim(now);
  Times& byAccount = accounts_[NameKey(account)];
  Times& byAddress = addresses_[address];
  Expire(byAccount, now, settings_.windowSeconds);
  Expire(byAddress, now, settings_.windowSeconds);
  if (static_cast<int32_t>(byAccount.size()) >= settings_.maxAttempts ||
      static_cast<int32_t>(byAddress.size()) >= settings_.maxAttempts)
    return false;
  byAccount.push_back(now);
  byAddress.push_back(now);
  return true;
}

void LoginLimiter::Succeeded(const std::string& account) { accounts_.erase(NameKey(account)); }

int32_t LoginLimiter::Attempts(const std::string& key, bool isAddress, double now) {
  auto& table = isAddress ? addresses_ : accounts_;
  auto it = table.find(isAddress ? key : NameKey(key));
  if (it == table.end()) return 0;
  Expire(it->second, now, settings_.windowSeconds);
  return static_cast<int32_t>(it->second.size());
}

// Keys with nothing left in the window go; when the table is still over its size, the keys
// whose last attempt is oldest go, so a flood of fresh names cannot grow it without end.
void LoginLimiter::Trim(double now) {
  for (auto* table : {&accounts_, &addresses_}) {
    if (table->size() < settings_.maxTrackedKeys) continue;
    for (auto it = table->begin(); it != table->end();) {
      Expire(it->second, now, settings_.windowSeconds);
      it = it->second.empty() ? table->erase(it) : std::next(it);
    }
    while (table->size() >= settings_.maxTrackedKeys) {
      auto stalest = table->begin();
      for (auto it = table->begin(); it != table->end(); ++it)
        if (it->second.back() < stalest->second.back()) stalest = it;
      table->erase(stalest);
    }
  }
}

}  // namespace Varkendel::MMO
