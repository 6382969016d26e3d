/*
 * Limits chat by a sliding window: each connection keeps the times of its passed lines, oldest
 * first, and a refused line adds none.
 */
#include "net/ChatLineGate.h"

namespace Varkendel {

size_t ChatLineGate::CharacterCount(const std::string& text) {
  size_t count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;  // not a continuation byte
  return count;
}

ChatLineGate::Verdict ChatLineGate::Check(Engine::ConnectionId connection, const std::string& text, double now) {
  // Comes first, so an overlong line creates no entry for the connection.
  if (CharacterCount(text) > kMaxCharacters) return Verdict::TooLong;
  std::deque<double>& sent = sent_[connection];
  while (!sent.empty() && now - sent.front() >= kWindowSeconds) sent.pop_front();
  // After lines at 0, 1, 2, 3 and 4 s, one at 4.5 is refused and one at 5.0 passes, the first
  // having expired.
  if (sent.size() >= kMaxLines) return Verdict::TooFast;
  sent.push_back(now);
  return Verdict::Pass;
}

std::string ChatLineGate::RefusalText(Verdict verdict) {
  switch (verdict) {
    case Verdict::TooLong:
      return "Your message was not sent: it is longer than " + std::to_string(kMaxCharacters) + " characters.";
    case Verdict::TooFast: return "Your message was not sent: you are sending messages too fast. Wait a moment.";
    case Verdict::Pass: break;
  }
  return {};
}

}  // namespace Varkendel
