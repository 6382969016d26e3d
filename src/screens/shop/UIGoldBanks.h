#pragma once

#include <cstdint>

#include "screens/shop/UIBaseBank.h"

namespace Varkendel {

// The player's bank: the user gold of the owning player character.
class UIPlayerBank : public UIBaseBank {
 public:
  template <class V>
  void Fields(V& v) {
    UIBaseBank::Fields(v);
  }
  void OnDepositConfirm(int32_t amount) override;
  void OnWithdrawConfirm(int32_t amount) override;
  int32_t GetAmount() const override;
};

// The guild's bank: the gold of the client's guild record, 0 without a guild.
class UIGuildBank : public UIBaseBank {
 public:
  template <class V>
  void Fields(V& v) {
    UIBaseBank::Fields(v);
  }
  void OnDepositConfirm(int32_t amount) override;
  void OnWithdrawConfirm(int32_t amount) override;
  int32_t GetAmount() const override;
};

}  // namespace Varkendel
