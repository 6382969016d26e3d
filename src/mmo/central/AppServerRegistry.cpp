/*
 * Keeps the table of servers that have proved they know the shared secret, and answers lookups by
 * type and `extra`. Register checks the time window, then the signature, then whether it was used
 * before, and only then touches the table. Entries are keyed by role but removed by connection, so
 * a connection may hold several. The key's order matters: FindAll relies on entries of one type
 * and `extra` lying side by side.
 */
#include "mmo/central/AppServerRegistry.h"

#include <algorithm>
#include <string>
#include <utility>

#include "mmo/messages/AppServerRegisterHash.h"

namespace Varkendel::MMO {

namespace {

// How far `time` lies from `now`, across the 32-bit wrap of the time values.
int64_t Distance(int32_t time, int32_t now) {
  // Unsigned subtraction wraps where a signed one would overflow: time 2147483647 and now
  // -2147483648 give -1, a distance of 1. The value is widened before negation because the lowest
  // int32_t has no positive counterpart.
  const auto difference = static_cast<int32_t>(static_cast<uint32_t>(time) - static_cast<uint32_t>(now));
  return difference < 0 ? -static_cast<int64_t>(difference) : difference;
}

}  // namespace

AppServerRegistry::AppServerRegistry(std::string secret, int32_t windowMilliseconds, TimeNow timeNow)
    : secret_(std::move(secret)),
      windowMilliseconds_(windowMilliseconds),
      timeNow_(timeNow ? std::move(timeNow) : TimeNow(AppServerRegisterTimeNow)) {}

AppServerRegistry::Error AppServerRegistry::Register(int64_t connection,
                                                     const RequestAppServerRegisterMessage& request) {
  // With no secret configured, every registration is refused.
  if (secret_.empty() || request.hash.empty()) return Error::InvalidHash;
  const int32_t now = timeNow_();
  ForgetOldSignatures(now);
  if (Distance(request.time, now) > windowMilliseconds_) return Error::InvalidHash;
  const std::string expected = AppServerRegisterHmac(secret_, request.peerInfo, request.time);
  if (!TextsEqualConstantTime(request.hash, expected)) return Error::InvalidHash;
  if (seenSignatures_.count(expected)) return Error::InvalidHash;
  // Recorded before the uniqueness check below, so a request refused with MapAlreadyExisted has
  // used up its signature and a retry must be signed with another time.
  seenSignatures_[expected] = request.time;

  // Spawn servers carry their address in the key, so several with the same `extra` can coexist.
  // Other types leave it empty and share one entry per type and `extra`.
  const bool perAddress = request.peerInfo.peerType == CentralServerPeerType::MapSpawnServer;
  Key key{static_cast<uint8_t>(request.peerInfo.peerType), request.peerInfo.extra,
          perAddress ? request.peerInfo.networkAddress + ":" + std::to_string(request.peerInfo.networkPort)
                     : std::string()};
  const bool unique = request.peerInfo.peerType == CentralServerPeerType::MapServer ||
                      request.peerInfo.peerType == CentralServerPeerType::InstanceMapServer;
  const auto found = peers_.find(key);
  // A map's entry cannot be taken over while another connection holds it, but its own connection
  // may register again to update it. For types that are not unique, the newcomer replaces the old
  // entry.
  if (found != peers_.end() && found->second.connectionId != connection && unique) return Error::MapAlreadyExisted;
  CentralServerPeerInfo info = request.peerInfo;
  // The id comes from the connection itself, not from the request, because Remove and IsRegistered
  // go by it.
  info.connectionId = connection;
  peers_[std::move(key)] = std::move(info);
  return Error::None;
}

void AppServerRegistry::Remove(int64_t connection) {
  std::erase_if(peers_, [connection](const auto& entry) { return entry.second.connectionId == connection; });
}

std::optional<CentralServerPeerInfo> AppServerRegistry::Find(CentralServerPeerType type,
                                                             const std::string& extra) const {
  std::vector<CentralServerPeerInfo> found = FindAll(type, extra);
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

std::vector<CentralServerPeerInfo> AppServerRegistry::FindAll(CentralServerPeerType type,
                                                              const std::string& extra) const {
  std::vector<CentralServerPeerInfo> found;
  const auto typeId = static_cast<uint8_t>(type);
  // The empty address sorts before all others, so the scan starts at the first entry of this type
  // and `extra` and stops at the first that differs.
  for (auto it = peers_.lower_bound(Key{typeId, extra, std::string()});
       it != peers_.end() && std::get<0>(it->first) == typeId && std::get<1>(it->first) == extra; ++it)
    found.push_back(it->second);
  // Map order would follow the address text; sorting makes Find return the entry with the lowest
  // connection id.
  std::sort(found.begin(), found.end(), [](const CentralServerPeerInfo& a, const CentralServerPeerInfo& b) {
    return a.connectionId < b.connectionId;
  });
  return found;
}

bool AppServerRegistry::IsRegistered(int64_t connection) const {
  for (const auto& [key, info] : peers_)
    if (info.connectionId == connection) return true;
  return false;
}

std::vector<CentralServerPeerInfo> AppServerRegistry::PeersOf(int64_t connection) const {
  std::vector<CentralServerPeerInfo> found;
  for (const auto& [key, info] : peers_)
    if (info.connectionId == connection) found.push_back(info);
  return found;
}

// Signatures are kept for twice the window, so one is still remembered for as long as its time
// would be accepted.
void AppServerRegistry::ForgetOldSignatures(int32_t now) {
  // A signature outside the window is refused by its time anyway.
  std::erase_if(seenSignatures_,
                [&](const auto& entry) { return Distance(entry.second, now) > int64_t{windowMilliseconds_} * 2; });
}

}  // namespace Varkendel::MMO
