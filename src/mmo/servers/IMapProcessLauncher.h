#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Varkendel::MMO {

// What to start: an executable and its arguments (argument 0, the program name, is added).
struct MapProcessStart {
  std::string path;
  std::vector<std::string> arguments;
};

// What a launcher tells about one process, from the thread that waits for it: `started` once it
// runs, `failed` when it could not be started, and `ended` always, last (pid 0 when it never
// started). Each may be called on any thread.
struct MapProcessCallbacks {
  std::function<void(int32_t pid)> started;
  std::function<void(const std::string& error)> failed;
  std::function<void(int32_t pid)> ended;
};

// Starts map-server processes, one thread each that starts its process and waits for it, and
// ends them again. It ends only processes it started itself.
class IMapProcessLauncher {
 public:
  virtual ~IMapProcessLauncher() = default;
  // Makes the thread for one process; false when it could not be made (no callback is then
  // called).
  virtual bool Launch(const MapProcessStart& start, MapProcessCallbacks callbacks) = 0;
  // Ends every process it started that still runs, and any it is about to start.
  virtual void StopAll() = 0;
  // Main loop, once a frame: joins the threads whose process was reaped.
  virtual void Poll() = 0;
  // The ids of its processes that run (started and not yet reaped).
  virtual std::vector<int32_t> Processes() const = 0;
};

}  // namespace Varkendel::MMO
