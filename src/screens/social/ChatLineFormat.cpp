/*
 * Builds the text of a chat row by picking the channel's translated format and filling it with
 * escaped player text. FormatChatLine escapes each part before formatting, so markup in the
 * translated format itself still works.
 */
#include "screens/social/ChatLineFormat.h"

#include "base/text/TranslationManager.h"
#include "net/messages/GameMessages.h"
#include "ui/kit/UiTexts.h"

using GameAssets::Scripts::Interface::TranslationManager;

namespace Varkendel {
namespace {

constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";

// Returns a pointer to the live translation string rather than a copy, so each call uses its
// present text.
const std::string* ChannelFormat(ChatChannel channel) {
  switch (channel) {
    case ChatChannel::Local: return &TranslationManager::uiFormatChatLocal;
    case ChatChannel::Global: return &TranslationManager::uiFormatChatGlobal;
    case ChatChannel::Whisper: return &TranslationManager::uiFormatChatWhisper;
    case ChatChannel::Party: return &TranslationManager::uiFormatChatParty;
    case ChatChannel::Guild: return &TranslationManager::uiFormatChatGuild;
    case ChatChannel::System: return &TranslationManager::uiFormatChatSystem;
  }
  // Reached only when the value matches no enumerator, as a number cast to the enum can.
  return nullptr;
}

}  // namespace

std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // "a<b" grows from 3 bytes to 6. Going byte by byte cannot split a UTF-8 character, since no
  // byte of a multi-byte one equals "<".
  for (const char c : text) {
    out.push_back(c);
    if (c == '<') out.append(kZeroWidthSpace);
  }
  return out;
}

std::string FormatChatLine(const ChatMessage& chatMessage) {
  const std::string* format = ChannelFormat(chatMessage.channel);
  if (!format) return {};
  const std::string message = EscapeRichText(chatMessage.message);
  if (chatMessage.channel == ChatChannel::System) return UiTexts::Format(*format, {message});
  const std::string sender = EscapeRichText(chatMessage.sender);
  return UiTexts::Format(*format, {sender, message});
}

}  // namespace Varkendel
