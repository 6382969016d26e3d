#include "net/lan/ReadyRecordCheck.h"

#include "definitions/character/PlayerCharacterData.h"
#include "definitions/core/GameInstance.h"

namespace GameAssets::Scripts::Avatar::LanGame::Networking {

namespace {

std::string ItemProblem(const IList<CharacterItemPtr>& items, const char* list) {
  for (const CharacterItemPtr& item : items) {
    if (!item) continue;
    if (item->amount < 0 || item->level < 0) return std::string("a negative amount or level in ") + list;
    if (item->dataId != 0 && item->amount > 0 && !Varkendel::GameInstance::Items().ContainsKey(item->dataId))
      return std::string("an unknown item ") + std::to_string(item->dataId) + " in " + list;
  }
  return {};
}

}  // namespace

std::string ReadyRecordCheck::Problem(const PlayerCharacterData& record) {
  if (record.Id().empty() || record.Id().size() > kMaxIdBytes) return "an empty or over-long character id";
  if (record.CharacterName().empty() || record.CharacterName().size() > kMaxNameBytes)
    return "an empty or over-long character name";
  if (!Varkendel::GameInstance::PlayerCharacters().ContainsKey(record.DataId()))
    return "an unknown character class " + std::to_string(record.DataId());
  if (record.Level() < 1 || record.Exp() < 0) return "a level below 1 or negative experience";
  if (record.CurrentHp() < 0 || record.CurrentMp() < 0 || record.CurrentStamina() < 0 || record.CurrentFood() < 0 ||
      record.CurrentWater() < 0)
    return "a negative vital";
  if (record.StatPoint() < 0 || record.SkillPoint() < 0) return "negative stat or skill points";
  if (record.Gold() < 0 || record.UserGold() < 0 || record.UserCash() < 0) return "a negative currency";
  if (std::string problem = ItemProblem(record.NonEquipItems(), "the carried items"); !problem.empty()) return problem;
  return ItemProblem(record.EquipItems(), "the equipped items");
}

}  // namespace GameAssets::Scripts::Avatar::LanGame::Networking
