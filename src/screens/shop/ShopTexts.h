/*
 * Gathers the wording of the cash shop and bank screens in one place: number patterns as
 * constants, messages as functions. The functions look their text up on each call and keep
 * nothing, so a message is translated at the moment it is shown.
 */
#pragma once

#include <string>

#include "ui/kit/UiTexts.h"

namespace Varkendel {

// The texts of the cash shop and the gold banks, translated in the current world.
struct ShopTexts {
  // With nothing around the placeholder, the number appears exactly as the caller has formatted
  // it.
  static constexpr std::string_view kFormatCash = "{0}";
  static constexpr std::string_view kFormatGold = "{0}";
  // The string given to Translate is the lookup key, so rewording it here also changes which
  // translation is found.
  static std::string LabelError() { return UiTexts::Translate("_Error"); }
  static std::string LabelSuccess() { return UiTexts::Translate("_Success"); }
  static std::string ErrorConnectionTimeout() { return UiTexts::Translate("_Connection timeout"); }
  static std::string ErrorCannotGetCashShopInfo() { return UiTexts::Translate("_Can't retrieve shop info"); }
  static std::string SuccessCashShopBuy() { return UiTexts::Translate("_Successful! Let's check inventory"); }
  static std::string ErrorUserNotFound() { return UiTexts::Translate("_User not found"); }
  static std::string ErrorItemNotFound() { return UiTexts::Translate("_Item not found"); }
  static std::string ErrorNotEnoughCash() { return UiTexts::Translate("_Not enough cryptocurrency!"); }
  static std::string ErrorCannotCarryAllRewards() { return UiTexts::Translate("_You can't carry all rewards"); }
  static std::string BankDeposit() { return UiTexts::Translate("_Deposit"); }
  static std::string BankDepositDescription() { return UiTexts::Translate("_Enter amount of money"); }
  static std::string BankWithdraw() { return UiTexts::Translate("_Withdraw"); }
  static std::string BankWithdrawDescription() { return UiTexts::Translate("_Enter amount of money"); }
};

}  // namespace Varkendel
