#pragma once

// A player and an NPC for the dialog tests: the player keeps its record, stands where the test
// puts it and writes down every action a dialog starts.

#include <string>
#include <vector>

#include "definitions/character/CharacterQuest.h"
#include "definitions/character/PlayerCharacterData.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/core/GameInstance.h"
#include "definitions/world/INpcDialogUser.h"
#include "definitions/world/Quest.h"

namespace NpcDialogTesting {

class TestDialogUser : public INpcDialogUser {
 public:
  explicit TestDialogUser(PlayerCharacterData& data) : data_(data) {}

  Engine::Vector3 position;
  std::vector<std::string> actions;  // in call order
  std::string warpMap;
  Engine::Vector3 warpPosition;
  WarpPortalType warpType = WarpPortalType::Default;

  IPlayerCharacterData& PlayerData() override { return data_; }
  const IPlayerCharacterData& PlayerData() const override { return data_; }
  // Straight from the player's position to the NPC's.
  bool IsNpcInDistance(const INpcDialogNpc& npc, float distance) const override {
    return Engine::Vector3::Distance(position, npc.Position()) <= distance;
  }

  // The entity's quest rules in their plainest form: accept what is not held, abandon what is
  // not completed, complete what has all its tasks done.
  void AcceptQuest(int32_t questDataId) override {
    actions.push_back("AcceptQuest");
    Quest* quest = Varkendel::GameInstance::Quests().Find(questDataId);
    if (quest && Index(questDataId) < 0) data_.quests.Add(CharacterQuest::Create(*quest));
  }
  void AbandonQuest(int32_t questDataId) override {
    actions.push_back("AbandonQuest");
    const int32_t index = Index(questDataId);
    if (index >= 0 && !data_.quests.At(static_cast<size_t>(index))->isComplete)
      data_.quests.RemoveAt(static_cast<size_t>(index));
  }
  void CompleteQuest(int32_t questDataId) override {
    actions.push_back("CompleteQuest");
    const int32_t index = Index(questDataId);
    if (index < 0) return;
    const CharacterQuestPtr& entry = data_.quests.At(static_cast<size_t>(index));
    if (!entry->isComplete && entry->IsAllTasksDone(&data_)) entry->isComplete = true;
  }
  void WarpCharacter(WarpPortalType portalType, const std::string& mapName, const Engine::Vector3& to) override {
    actions.push_back("WarpCharacter");
    warpType = portalType;
    warpMap = mapName;
    warpPosition = to;
  }
  void OpenStorage(Varkendel::StorageType storageType) override {
    actions.push_back(storageType == Varkendel::StorageType::Player ? "OpenStorage Player" : "OpenStorage Guild");
  }
  bool CallOwnerShowNpcRefineItem() override { return Record("ShowNpcRefineItem"); }
  bool CallOwnerShowNpcDismantleItem() override { return Record("ShowNpcDismantleItem"); }
  bool CallOwnerShowNpcRepairItem() override { return Record("ShowNpcRepairItem"); }

 private:
  PlayerCharacterData& data_;

  int32_t Index(int32_t questDataId) const { return PlayerCharacterDataExtension::IndexOfQuest(data_, questDataId); }
  bool Record(const std::string& action) {
    actions.push_back(action);
    return true;
  }
};

class TestNpc : public INpcDialogNpc {
 public:
  BaseNpcDialog* startDialog = nullptr;
  Engine::Vector3 position;

  BaseNpcDialog* StartDialog() const override { return startDialog; }
  Engine::Vector3 Position() const override { return position; }
};

}  // namespace NpcDialogTesting
