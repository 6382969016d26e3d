#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/core/BaseGMCommands.h"

class BaseItem;
class IPlayerCharacterData;

// The chat-command handler used when none is configured. Every refusal is silent: a wrong part
// count, an unknown character or item, or a number that does not parse or is out of bounds
// changes nothing and sends nothing back.
class DefaultGMCommands : public BaseGMCommands {
 public:
  static constexpr std::string_view Level = "/level";
  static constexpr std::string_view StatPoint = "/statpoint";
  static constexpr std::string_view SkillPoint = "/skillpoint";
  static constexpr std::string_view Gold = "/gold";
  static constexpr std::string_view AddItem = "/add_item";
  static constexpr std::string_view GiveGold = "/give_gold";
  static constexpr std::string_view GiveItem = "/give_item";

  bool IsGMCommand(std::string_view chatMessage, std::string& command) const override;
  bool CanUseGMCommand(const IGMCommandUser* characterEntity, std::string_view command) const override;
  void HandleGMCommand(IGMCommandHost& manager, const std::string& sender, std::string_view chatMessage) override;
  // Whether `dataLength` is the part count of `command` (the command word included).
  virtual bool IsDataLengthValid(std::string_view command, size_t dataLength) const;

  // Splits at every single space, keeping empty parts.
  static std::vector<std::string_view> SplitMessage(std::string_view chatMessage);
  // A signed 16-bit decimal with optional sign and surrounding white space; empty otherwise.
  static std::optional<int16_t> ParseNumber(std::string_view text);

  template <class V>
  void Fields(V& v) {
    BaseGMCommands::Fields(v);
  }

 private:
  static bool IsCommandWord(std::string_view word);
  // Adds a level-1 stack of `amount` (capped at the item's stack size); amounts below 1 add nothing.
  static void AddItemTo(IPlayerCharacterData& character, const BaseItem& item, int16_t amount);
  static const BaseItem* FindItem(std::string_view id);
};
