// Host answers as the lobby's LAN host list takes them: the input is split at each newline into
// answer texts, received from two sources in turn on a clock that advances a little with each;
// then the silent hosts are dropped. The list must stay within its caps and never crash.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/core/Utf.h"
#include "screens/lobby/DiscoveryHostList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  Varkendel::DiscoveryHostList list;
  list.maxHosts = 8;
  list.maxTextLength = 16;
  list.hostLapseSeconds = 3;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  double now = 0;
  size_t start = 0;
  for (int answer = 0; start <= input.size() && answer < 4096; ++answer) {
    const size_t end = std::min(input.find('\n', start), input.size());
    list.Receive(answer % 2 ? "192.168.1.7" : "10.0.0.3", static_cast<uint16_t>(answer),
                 input.substr(start, end - start), now);
    now += 0.75;
    start = end + 1;
  }
  list.RemoveLapsed(now, 0);
  if (list.Hosts().size() > list.maxHosts) std::abort();
  for (const auto& host : list.Hosts())
    if (host.data.id.empty() || Engine::Utf8ToUtf16(host.data.id).size() > list.maxTextLength ||
        Engine::Utf8ToUtf16(host.data.characterName).size() > list.maxTextLength)
      std::abort();
  return 0;
}
