#pragma once

#include <string>
#include <vector>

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
  // cap, a skill past its highest level). Gold, banked gold and cash are 32-bit and the game's
  // maximum is that type's (rewards stop at 2,147,483,647), so any that is not negative is in
  // range. A level or vital past its maximum is no refusal: Mend brings it down.
  static std::string Problem(const PlayerCharacterData& record);

  // Brings a record that may enter within the game's own maxima, as the game itself would keep a
  // character there, so that a stored character is never locked out: a level past the top of the
  // experience table becomes the top level, with no experience (as a reward at the top leaves
  // it); HP, MP, stamina, food and water past the character's derived maxima (class, level,
  // attributes, equipment and buffs) become those maxima. A game whose experience table raises
  // no level (its one entry 0) has no top to bring a level to, and a maximum of 0 none to bring a
  // vital to: those are kept. Returns what it changed, one line each, for the log.
  static std::vector<std::string> Mend(PlayerCharacterData& record);

  // The highest level the game's experience table reaches: the first level whose next-level
  // experience is 0 or less, or one past the table. 1 for a table that raises no level.
  static int32_t TopLevel();
};

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
