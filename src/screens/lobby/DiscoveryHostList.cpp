/*
 * Keeps the list of LAN hosts up to date from the answers the caller hands in. Receive parses and
 * checks an answer, then refreshes the entry with the same id or appends a new one, while
 * RemoveLapsed takes out the silent hosts. No clock is read here, so the times passed to both must
 * come from the same one.
 */
#include "screens/lobby/DiscoveryHostList.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace Varkendel {
namespace {

const Engine::Logger kLog("LobbyDiscovery");

// The text cut to `maxUnits` UTF-16 code units, never inside a surrogate pair.
std::string Cut(const std::string& text, size_t maxUnits) {
  std::u16string units = Engine::Utf8ToUtf16(text);
  if (units.size() <= maxUnits) return text;
  units.resize(maxUnits);
  // A high surrogate left at the end has lost its partner. If a pair takes the 32nd and 33rd
  // units, a cut to 32 leaves 31.
  if (!units.empty() && units.back() >= 0xD800 && units.back() <= 0xDBFF) units.pop_back();
  return Engine::Utf16ToUtf8(units);
}

}  // namespace

DiscoveryHostList::Received DiscoveryHostList::Receive(const std::string& address, uint16_t port, std::string_view text,
                                                       double now) {
  std::optional<DiscoveryData> record = DiscoveryData::FromJson(text);
  if (!record) {
    kLog.Warning("A discovery answer from " + address + " is no host record: ignored");
    return Received::Ignored;
  }
  if (record->id.empty() || Engine::Utf8ToUtf16(record->id).size() > maxTextLength) {
    kLog.Warning("A discovery answer from " + address + " has an empty or overlong host id: ignored");
    return Received::Ignored;
  }
  record->characterName = Cut(record->characterName, maxTextLength);
  // Looked up before the size limit is tested, so a full list still refreshes the hosts it holds.
  const auto known = std::find_if(hosts_.begin(), hosts_.end(), [&](const Host& h) { return h.data.id == record->id; });
  if (known != hosts_.end()) {
    known->data = std::move(*record);
    known->address = address;
    known->port = port;
    known->lastHeardAt = now;
    return Received::Refreshed;
  }
  if (hosts_.size() >= maxHosts) {
    if (!fullReported_) kLog.Warning("The host list is full: further hosts are ignored until one leaves");
    // Limits the warning to one for each time the list fills up; RemoveLapsed clears the flag once
    // there is room.
    fullReported_ = true;
    return Received::Ignored;
  }
  hosts_.push_back(Host{std::move(*record), address, port, now});
  return Received::Added;
}

bool DiscoveryHostList::RemoveLapsed(double now, double listeningSince) {
  const size_t before = hosts_.size();
  // Silence counts from the later of the two times. Heard at 5 and listening since 20, a host has
  // been silent for 8 seconds at 28 and stays; at 31 it is 11, over the lapse of 10, and it goes.
  std::erase_if(hosts_,
                [&](const Host& h) { return now - std::max(h.lastHeardAt, listeningSince) > hostLapseSeconds; });
  if (hosts_.size() < maxHosts) fullReported_ = false;
  return hosts_.size() != before;
}

// The pointer leads into hosts_, so a later Receive or RemoveLapsed can make it invalid.
const DiscoveryHostList::Host* DiscoveryHostList::Find(std::string_view id) const {
  const auto found = std::find_if(hosts_.begin(), hosts_.end(), [&](const Host& h) { return h.data.id == id; });
  return found == hosts_.end() ? nullptr : &*found;
}

}  // namespace Varkendel
