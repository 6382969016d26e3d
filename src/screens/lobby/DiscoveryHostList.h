#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/lan/DiscoveryData.h"

namespace Varkendel {

// The hosts that answered LAN discovery, in the order they first answered, one per host id with
// its latest record and the end point its answer came from. Answers come from anyone on the
// network, so they are taken with care: an answer that is no valid record, has an empty id or an
// id longer than the text cap is ignored; the name is cut to the text cap; a new host is not
// taken once the list holds `maxHosts`; and a host that has not answered for `hostLapseSeconds`
// of listening leaves the list.
class DiscoveryHostList {
 public:
  using DiscoveryData = GameAssets::Scripts::Avatar::LanGame::Networking::DiscoveryData;

  struct Host {
    DiscoveryData data;
    std::string address;
    uint16_t port = 0;
    double lastHeardAt = 0;
  };

  enum class Received { Added, Refreshed, Ignored };

  size_t maxHosts = 32;
  size_t maxTextLength = 32;  // UTF-16 code units of an id or a name
  double hostLapseSeconds = 10;

  // One answer at `now` (seconds of the caller's clock).
  Received Receive(const std::string& address, uint16_t port, std::string_view text, double now);
  // Drops the hosts silent for longer than the lapse, counting silence only since `listeningSince`
  // (time spent not listening is no silence). Whether any left.
  bool RemoveLapsed(double now, double listeningSince);

  const std::vector<Host>& Hosts() const { return hosts_; }
  const Host* Find(std::string_view id) const;

 private:
  std::vector<Host> hosts_;
  bool fullReported_ = false;
};

}  // namespace Varkendel
