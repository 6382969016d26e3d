#pragma once

#include <functional>
#include <istream>
#include <string>

namespace Engine {
class World;
}

namespace GameAssets::Scripts::Data {

// What a headless client joined to a LAN host does in the open world: one command a line from
// `commands` (read between frames, never waited for), one answer line or more to `print`:
//   who                 every other player's character: its name and position
//   walk X Z            walks the own character to that point
//   say TEXT            a chat line on the local channel
//   items               the own character's carried items (slot, item, amount)
//   trade NAME          asks that player to trade; accept accepts the one asked of this one
//   offer SLOT AMOUNT   puts carried items into the trade; lock, confirm, cancel
//   quit                saves the character and leaves the game
// Chat lines that arrive, the trade's state and a lost connection are printed as they happen.
class HeadlessJoin {
 public:
  // Runs until "quit", the end of the commands or the connection's loss, or `maxFrames` frames,
  // each followed by `pace`. False when the game was left for any reason but "quit".
  static bool Play(Engine::World& world, std::istream& commands, int maxFrames, const std::function<void()>& pace,
                   const std::function<void(const std::string&)>& print);
};

}  // namespace GameAssets::Scripts::Data
