#pragma once

#include <string>

class PlayerCharacterData;

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

// Whether a character record that came with a client's ready message may enter the game: the
// record reader already refused counts beyond the form's caps and repaired what the game data
// no longer has; this refuses what the reader cannot know to be wrong.
class ReadyRecordCheck {
 public:
  static constexpr size_t kMaxIdBytes = 64;
  static constexpr size_t kMaxNameBytes = 64;

  // Empty when the record may enter; otherwise why not: an empty or over-long id or name, a
  // character class, item, attribute or skill the game data does not know, a negative level,
  // experience, vital, point, currency or amount, or a figure past the game data's own maxima
  // (a stack past its item's stack size or an item past its level limit, an attribute past its
  // cap, a skill past its highest level). Levels and currencies have no maximum of the game's
  // own below their types' (levels past the experience table are kept: a stored character may
  // come from a game with a longer table).
  static std::string Problem(const PlayerCharacterData& record);
};

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
