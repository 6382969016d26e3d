/*
 * Turns what the player typed into a channel, an optional receiver, a message and the text to
 * leave in the field. The line is trimmed, split into words, and tried first as a whisper, then as
 * one of the four plain channel commands.
 */
#include "screens/social/ChatCommandLine.h"

#include <vector>

#include "definitions/core/DefaultGMCommands.h"

namespace Varkendel {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(kBlank);
  return text.substr(first, last - first + 1);
}

std::optional<ChatChannel> TextCommandChannel(std::string_view word, const ChatCommands& commands) {
  // Compared in this order, so if two commands are set to the same word the earlier test wins.
  if (word == commands.systemCommand) return ChatChannel::System;
  if (word == commands.guildCommand) return ChatChannel::Guild;
  if (word == commands.partyCommand) return ChatChannel::Party;
  if (word == commands.globalCommand) return ChatChannel::Global;
  return std::nullopt;
}

}  // namespace

std::optional<ChatLineToSend> ReadTypedChatLine(std::string_view typed, const ChatCommands& commands) {
  const std::string_view line = Trimmed(typed);
  if (line.empty()) return std::nullopt;
  ChatLineToSend out;
  // The default result is the whole trimmed line with an empty fieldAfter; the branches below
  // overwrite it only for a complete command.
  out.message = std::string(line);
  // The same split at every single space as the server's GM commands: two spaces give an empty word.
  const std::vector<std::string_view> words = DefaultGMCommands::SplitMessage(line);
  if (words[0] == commands.whisperCommand && words.size() >= 3) {
    // The 2 counts the spaces after the command and the name. "/w Bob hi there" gives 2 + 3 + 2 =
    // 7, so the message is "hi there" and the field keeps "/w Bob ", ready for the next whisper.
    const size_t prefix = words[0].size() + words[1].size() + 2;
    out.channel = ChatChannel::Whisper;
    out.receiver = std::string(words[1]);
    out.message = std::string(line.substr(prefix));
    out.fieldAfter = std::string(line.substr(0, prefix));
    return out;
  }
  // "/p hello" gives a prefix of 3, message "hello" and kept text "/p "; a lone "/p" has one word
  // and stays a Local line.
  if (words.size() >= 2) {
    if (const std::optional<ChatChannel> channel = TextCommandChannel(words[0], commands)) {
      const size_t prefix = words[0].size() + 1;
      out.channel = *channel;
      out.message = std::string(line.substr(prefix));
      out.fieldAfter = std::string(line.substr(0, prefix));
    }
  }
  return out;
}

}  // namespace Varkendel
