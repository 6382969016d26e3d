/*
 * Keeps received chat lines in one static vector that all callers share and that lasts until the
 * process ends.
 */
#include "screens/social/ChatLog.h"

#include <algorithm>

namespace Varkendel {
namespace {

std::vector<ChatMessage>& Shared() {
  static std::vector<ChatMessage> lines;
  return lines;
}

}  // namespace

void ChatLog::Append(const ChatMessage& chatMessage, int32_t maxLines) {
  std::vector<ChatMessage>& lines = Shared();
  lines.push_back(chatMessage);
  // A negative limit is clamped before the cast, which would otherwise make it huge; with a limit
  // of 30, a 31st line drops one from the front.
  const size_t keep = static_cast<size_t>(std::max<int32_t>(maxLines, 0));
  if (lines.size() > keep) lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(lines.size() - keep));
}

const std::vector<ChatMessage>& ChatLog::Lines() { return Shared(); }

void ChatLog::Clear() { Shared().clear(); }

}  // namespace Varkendel
