#pragma once

#include "definitions/character/CharacterQuest.h"
#include "engine/core/Ref.h"
#include "ui/kit/TextWrapper.h"
#include "ui/kit/UIDataForCharacter.h"
#include "ui/kit/UIDataRecords.h"
#include "ui/kit/UIList.h"

class Quest;

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Varkendel {

class UIQuestTask;

// The view of one quest record: its title with the quest's state, the description, the rewards
// (experience, gold and item cards), the tasks with their progress and one marker per state. It
// is the quest log's entry, its detail view and the NPC dialog's quest view. A record whose quest
// is no longer registered shows the error texts and neither tasks nor reward items.
class UICharacterQuest : public UIDataForCharacter<CharacterQuestPtr> {
 public:
  Engine::Ref<TextWrapper> uiTextTitle, uiTextDescription;
  Engine::Ref<TextWrapper> uiTextRewardExp, uiTextRewardGold;
  bool showRewardItemList = false;
  Engine::Ref<Engine::GameObject> uiRewardItemRoot;
  // The template of an item card; the card's kind lives above this folder and is found as the
  // entry base it derives from.
  Engine::Ref<Engine::GameObject> uiRewardItemPrefab;
  Engine::Ref<Engine::Transform> uiRewardItemContainer;
  bool showQuestTaskList = false;
  Engine::Ref<Engine::GameObject> uiQuestTaskRoot;
  Engine::Ref<UIQuestTask> uiQuestTaskPrefab;
  Engine::Ref<Engine::Transform> uiQuestTaskContainer;
  Engine::Ref<Engine::GameObject> questOnGoingStatusObject, questTasksCompleteStatusObject, questCompleteStatusObject;

  template <class V>
  void Fields(V& v) {
    UIDataForCharacter::Fields(v);
    v("uiTextTitle", uiTextTitle);
    v("uiTextDescription", uiTextDescription);
    v("uiTextRewardExp", uiTextRewardExp);
    v("uiTextRewardGold", uiTextRewardGold);
    v("showRewardItemList", showRewardItemList);
    v("uiRewardItemRoot", uiRewardItemRoot);
    v("uiRewardItemPrefab", uiRewardItemPrefab);
    v("uiRewardItemContainer", uiRewardItemContainer);
    v("showQuestTaskList", showQuestTaskList);
    v("uiQuestTaskRoot", uiQuestTaskRoot);
    v("uiQuestTaskPrefab", uiQuestTaskPrefab);
    v("uiQuestTaskContainer", uiQuestTaskContainer);
    v("questOnGoingStatusObject", questOnGoingStatusObject);
    v("questTasksCompleteStatusObject", questTasksCompleteStatusObject);
    v("questCompleteStatusObject", questCompleteStatusObject);
  }

  const CharacterQuest* GetCharacterQuest() const { return data_.get(); }
  // The record's definition; null without a record or for an unregistered quest.
  Quest* GetQuest() const { return data_ ? data_->GetQuest() : nullptr; }

  UIList* CacheRewardItemList();
  UIList* CacheQuestTaskList();

  void UpdateData() override;
  // The tasks' progress, redrawn while the view is active: kills and held items change.
  void UpdateUi() override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<UIList> cacheRewardItemList_, cacheQuestTaskList_;
  void BindParts();
  bool partsBound_ = false;
};

}  // namespace Varkendel
