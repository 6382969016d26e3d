#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/messages/GameMessages.h"

namespace Varkendel {

// The first words of a typed line that pick its channel; set on the chat window.
struct ChatCommands {
  std::string globalCommand = "/a";
  std::string whisperCommand = "/w";
  std::string partyCommand = "/p";
  std::string guildCommand = "/g";
  std::string systemCommand = "/s";
};

// What one typed line sends, and what stays in the entry field after it went out.
struct ChatLineToSend {
  ChatChannel channel = ChatChannel::Local;
  std::string receiver;
  std::string message;
  std::string fieldAfter;

  bool operator==(const ChatLineToSend&) const = default;
};

// Reads a typed line: trimmed, split at every single space, its first word matched exactly
// against the commands. The whisper command needs a name and a text, every other command a
// text; anything else (a GM command too) goes out whole on the Local channel. Nothing for a
// blank line.
std::optional<ChatLineToSend> ReadTypedChatLine(std::string_view typed, const ChatCommands& commands);

}  // namespace Varkendel
