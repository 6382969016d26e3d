#pragma once

#include <cstdint>
#include <vector>

#include "net/messages/GameMessages.h"

namespace Varkendel {

// The chat lines this process received, oldest first, shared by every chat window so that it
// outlives any one window and a change of scene.
class ChatLog {
 public:
  // Appends the line and drops the oldest one while the log holds more than `maxLines`.
  static void Append(const ChatMessage& chatMessage, int32_t maxLines);
  static const std::vector<ChatMessage>& Lines();
  static void Clear();
};

}  // namespace Varkendel
