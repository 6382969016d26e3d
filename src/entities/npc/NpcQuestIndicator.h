#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Varkendel {

class BasePlayerCharacterEntity;
class GameNpcEntity;

// The marker above an NPC on a client: the in-progress marker while this client's own character
// has one of the NPC's quests under way, else the new-quest marker while it has one it never
// completed; both hidden beyond the range. The quest state is looked at again only after the
// repeat rate of unscaled time.
class NpcQuestIndicator : public Engine::Behaviour {
 public:
  Engine::GameObject* haveInProgressQuestIndicator = nullptr;
  Engine::GameObject* haveNewQuestIndicator = nullptr;
  float updateWithinRange = 30.0f;
  float updateRepeatRate = 0.5f;
  GameNpcEntity* npcEntity = nullptr;

  template <class V>
  void Fields(V& v) {
    v("haveInProgressQuestIndicator", haveInProgressQuestIndicator);
    v("haveNewQuestIndicator", haveNewQuestIndicator);
    v("updateWithinRange", updateWithinRange);
    v("updateRepeatRate", updateRepeatRate);
  }

  bool ShowsInProgress() const { return showInProgress_; }
  bool ShowsNewQuest() const { return showNewQuest_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Show(bool inProgress, bool newQuest);
  static BasePlayerCharacterEntity* OwningCharacter();

  double lastUpdateTime_ = -1.0e9;
  bool showInProgress_ = false;
  bool showNewQuest_ = false;
};

}  // namespace Varkendel
