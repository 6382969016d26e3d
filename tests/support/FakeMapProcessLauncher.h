#pragma once

// A map spawner's launcher that starts nothing: each launch is kept with its callbacks, and the
// test says when its process started, failed or ended (as the launcher's thread would).

#include <cstdint>
#include <string>
#include <vector>

#include "mmo/servers/IMapProcessLauncher.h"

namespace TestSupport {

class FakeMapProcessLauncher : public Varkendel::MMO::IMapProcessLauncher {
 public:
  struct Launched {
    Varkendel::MMO::MapProcessStart start;
    Varkendel::MMO::MapProcessCallbacks callbacks;
    int32_t pid = 0;
    bool running = false;
    bool ended = false;
    bool stopped = false;  // ended by StopAll
  };

  // The next launches are refused as a thread that cannot be made.
  bool refuseThreads = false;
  std::vector<Launched> launches;
  int stopAllCount = 0;

  bool Launch(const Varkendel::MMO::MapProcessStart& start, Varkendel::MMO::MapProcessCallbacks callbacks) override {
    if (refuseThreads) return false;
    launches.push_back({start, std::move(callbacks)});
    return true;
  }
  void StopAll() override {
    ++stopAllCount;
    for (size_t i = 0; i < launches.size(); ++i)
      if (launches[i].running) {
        launches[i].stopped = true;
        End(i);
      }
  }
  void Poll() override {}
  std::vector<int32_t> Processes() const override {
    std::vector<int32_t> pids;
    for (const auto& l : launches)
      if (l.running) pids.push_back(l.pid);
    return pids;
  }

  void Start(size_t index) {
    Launched& l = launches.at(index);
    l.pid = 4000 + static_cast<int32_t>(index);
    l.running = true;
    l.callbacks.started(l.pid);
  }
  void Fail(size_t index, const std::string& error = "No such file or directory") {
    Launched& l = launches.at(index);
    l.callbacks.failed(error);
    l.ended = true;
    l.callbacks.ended(0);
  }
  void End(size_t index) {
    Launched& l = launches.at(index);
    l.running = false;
    l.ended = true;
    l.callbacks.ended(l.pid);
  }

  // The value after `flag` in launch `index`'s arguments, empty when it has none.
  std::string Value(size_t index, const std::string& flag) const {
    const auto& args = launches.at(index).start.arguments;
    for (size_t i = 0; i + 1 < args.size(); ++i)
      if (args[i] == flag) return args[i + 1];
    return {};
  }
};

}  // namespace TestSupport
