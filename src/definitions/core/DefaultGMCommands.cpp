/*
 * Recognizes privileged chat commands and carries them out on player characters. A message is
 * split at spaces; its first part must match a known command word exactly, and the number of parts
 * must fit that command before any argument is read. HandleGMCommand then resolves names, items
 * and numbers and changes the character only if all of them are valid. A malformed command is
 * dropped without a reply.
 */
#include "definitions/core/DefaultGMCommands.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/utils/GenericUtils.h"
#include "definitions/character/CharacterItem.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/character/rules/CharacterInventoryExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/IGMCommandHost.h"
#include "definitions/items/BaseItem.h"

namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

// The comparison is exact, so a word in different letter case is not a command.
bool DefaultGMCommands::IsCommandWord(std::string_view word) {
  static constexpr std::array<std::string_view, 7> kCommands{Level,   StatPoint, SkillPoint, Gold,
                                                             AddItem, GiveGold,  GiveItem};
  return std::find(kCommands.begin(), kCommands.end(), word) != kCommands.end();
}

// Empty parts are kept: two spaces between words yield an extra empty part, which then makes the
// command fail its length check. There is at least one part even for an empty message, so front()
// is valid. The parts are views into `chatMessage` and must not outlive it.
std::vector<std::string_view> DefaultGMCommands::SplitMessage(std::string_view chatMessage) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t space = chatMessage.find(' ', start);
    if (space == std::string_view::npos) {
      parts.push_back(chatMessage.substr(start));
      return parts;
    }
    parts.push_back(chatMessage.substr(start, space - start));
    start = space + 1;
  }
}

// Accepts optional surrounding white space, one sign and decimal digits, and nothing else.
// "-32768" and "+5" parse; "32768", "1.5" and "- 5" give no value.
std::optional<int16_t> DefaultGMCommands::ParseNumber(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsWhiteSpace(text[end - 1])) --end;
  bool negative = false;
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
    negative = text[begin] == '-';
    ++begin;
  }
  // Blank text or a sign without digits is not read as 0.
  if (begin == end) return std::nullopt;
  // Worked in 32 bits and stopped as soon as it leaves the 16-bit range, so long digit runs
  // cannot overflow.
  constexpr int32_t kLimit = static_cast<int32_t>(std::numeric_limits<int16_t>::max()) + 1;
  // Before each new digit the magnitude is at most 32768, so the next step reaches at most 327689
  // and fits easily.
  int32_t magnitude = 0;
  for (size_t i = begin; i < end; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    if (magnitude > kLimit) return std::nullopt;
  }
  const int32_t value = negative ? -magnitude : magnitude;
  // The loop lets 32768 through because -32768 is a valid 16-bit value; without the minus sign it
  // is refused here.
  if (value > std::numeric_limits<int16_t>::max()) return std::nullopt;
  return static_cast<int16_t>(value);
}

// Only the first word is judged, so a command with missing arguments still counts as one and is
// dropped later by HandleGMCommand. `command` is cleared up front so that no earlier value remains
// on a false result.
bool DefaultGMCommands::IsGMCommand(std::string_view chatMessage, std::string& command) const {
  command.clear();
  if (chatMessage.empty()) return false;
  const std::string_view first = SplitMessage(chatMessage).front();
  if (!IsCommandWord(first)) return false;
  command.assign(first);
  return true;
}

// The command itself is ignored: a user level above 0 opens all commands alike.
bool DefaultGMCommands::CanUseGMCommand(const IGMCommandUser* characterEntity, std::string_view) const {
  return characterEntity != nullptr && characterEntity->UserLevel() > 0;
}

// `dataLength` counts the command word too, so 2 means one argument. A new command needs an entry
// here as well as in IsCommandWord and HandleGMCommand.
bool DefaultGMCommands::IsDataLengthValid(std::string_view command, size_t dataLength) const {
  if (command.empty()) return false;
  if (command == Level || command == StatPoint || command == SkillPoint || command == Gold) return dataLength == 2;
  if (command == AddItem || command == GiveGold) return dataLength == 3;
  if (command == GiveItem) return dataLength == 4;
  return false;
}

// Items are keyed by a hash of their text id, so the typed id is hashed before the lookup.
const BaseItem* DefaultGMCommands::FindItem(std::string_view id) {
  BaseItem* item = nullptr;
  if (!Varkendel::GameInstance::Items().TryGetValue(Varkendel::GenericUtils::GenerateHashId(id), item)) return nullptr;
  return item;
}

void DefaultGMCommands::AddItemTo(IPlayerCharacterData& character, const BaseItem& item, int16_t amount) {
  // A stack holds 1 to its item's stack size; a zero or negative stack would be a broken slot.
  if (amount < 1) return;
  // A larger amount is cut, not spread over several stacks: 50 of an item that stacks to 20 gives
  // 20.
  amount = std::min(amount, item.GetMaxStack());
  CharacterInventoryExtension::AddOrSetNonEquipItems(character, CharacterItem::Create(item, 1, amount));
}

// Does not ask CanUseGMCommand itself; the caller must have done so before.
void DefaultGMCommands::HandleGMCommand(IGMCommandHost& manager, const std::string& sender,
                                        std::string_view chatMessage) {
  if (chatMessage.empty()) return;
  const std::vector<std::string_view> parts = SplitMessage(chatMessage);
  const std::string_view command = parts.front();
  // This check is what makes the fixed indexes into `parts` below valid, and it also turns away
  // words that are not commands.
  if (!IsDataLengthValid(command, parts.size())) return;

  auto findCharacter = [&manager](std::string_view name) -> IPlayerCharacterData* {
    IPlayerCharacterData* character = nullptr;
    if (!manager.TryGetPlayerCharacterByName(std::string(name), character)) return nullptr;
    return character;
  };

  // These commands act on the sender and set the value outright instead of adding to it.
  if (command == Level || command == StatPoint || command == SkillPoint || command == Gold) {
    IPlayerCharacterData* character = findCharacter(sender);
    const std::optional<int16_t> number = ParseNumber(parts[1]);
    if (!character || !number) return;
    if (command == Level) {
      // A level starts at 1 while points and gold may be 0; smaller numbers are ignored, not
      // raised to the minimum.
      if (*number >= 1) character->SetLevel(*number);
    } else if (*number >= 0) {
      if (command == StatPoint) character->SetStatPoint(*number);
      else if (command == SkillPoint) character->SetSkillPoint(*number);
      else character->SetGold(*number);
    }
  } else if (command == AddItem) {
    IPlayerCharacterData* character = findCharacter(sender);
    const BaseItem* item = FindItem(parts[1]);
    const std::optional<int16_t> amount = ParseNumber(parts[2]);
    if (character && item && amount) AddItemTo(*character, *item, *amount);
  } else if (command == GiveGold) {
    // The target is named by a single part, so a character name containing a space makes too many
    // parts and the command is dropped. The amount is added to the gold held: 100 with an amount
    // of -500 ends at 0.
    IPlayerCharacterData* character = findCharacter(parts[1]);
    const std::optional<int16_t> amount = ParseNumber(parts[2]);
    if (!character || !amount) return;
    // Kept within 0 and the 32-bit maximum: taking more than a character has leaves it at 0,
    // and topping up near the maximum cannot wrap it negative.
    const int64_t gold = static_cast<int64_t>(character->Gold()) + *amount;
    character->SetGold(static_cast<int32_t>(std::clamp<int64_t>(gold, 0, std::numeric_limits<int32_t>::max())));
  } else if (command == GiveItem) {
    // Takes the same steps as AddItem, with the receiver's name placed before the item id.
    IPlayerCharacterData* character = findCharacter(parts[1]);
    const BaseItem* item = FindItem(parts[2]);
    const std::optional<int16_t> amount = ParseNumber(parts[3]);
    if (character && item && amount) AddItemTo(*character, *item, *amount);
  }
}
