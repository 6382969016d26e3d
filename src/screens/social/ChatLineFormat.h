#pragma once

#include <string>
#include <string_view>

namespace Varkendel {

struct ChatMessage;

// A player's text made safe for a rich-text label: every "<" is followed by a zero-width space,
// so no tag it holds is read as markup and it shows as typed.
std::string EscapeRichText(std::string_view text);

// The line a chat entry shows: the channel's translated format with the sender as {0} and the
// message as {1}, both escaped; System lines show the message alone in the system format; a
// channel outside the known ones gives an empty line. The receiver is never shown.
std::string FormatChatLine(const ChatMessage& chatMessage);

}  // namespace Varkendel
