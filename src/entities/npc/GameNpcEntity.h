#pragma once

#include <cstdint>
#include <vector>

#include "definitions/world/BaseNpcDialog.h"
#include "definitions/world/INpcDialogUser.h"
#include "definitions/world/NpcDialogGraph.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/SyncList.h"
#include "kinds/types/GameEntityTypes.h"
#include "net/SessionEntities.h"

class IPlayerCharacterData;

namespace Varkendel {

class NpcQuestIndicator;

// The live NPC on the NPC kind the game data and the network manager's spawn hold: a non-player
// character standing in the world with its dialog (one start dialog, or a graph
// whose first node starts it). The server lists the quests its dialogs offer and every client
// receives the list; clients show its name plate, minimap markers and quest indicator.
class GameNpcEntity : public NpcEntity, public INpcEntity, public INpcDialogNpc {
 public:
  GameNpcEntity();
  ~GameNpcEntity() override;

  // ---- template settings ----
  BaseNpcDialog* startDialog = nullptr;
  NpcDialogGraph* graph = nullptr;
  Engine::Transform* uiElementTransform = nullptr;
  Engine::Transform* miniMapElementContainer = nullptr;
  Engine::Transform* questIndicatorContainer = nullptr;

  template <class V>
  void Fields(V& v) {
    NpcEntity::Fields(v);
    v("startDialog", startDialog);
    v("graph", graph);
    v("uiElementTransform", uiElementTransform);
    v("miniMapElementContainer", miniMapElementContainer);
    v("questIndicatorContainer", questIndicatorContainer);
  }

  // ---- INpcEntity ----
  void SetDialogs(BaseNpcDialog* start, NpcDialogGraph* dialogGraph) override;

  // The graph's first node when the graph has nodes (none when that node is no dialog); else
  // the start dialog.
  BaseNpcDialog* StartDialog() const override;
  // Where a conversation measures its reach from.
  Engine::Vector3 Position() const override { return GetTransform().Position(); }
  void SetStartDialog(BaseNpcDialog* dialog) { startDialog = dialog; }
  NpcDialogGraph* Graph() const { return graph; }
  void SetGraph(NpcDialogGraph* value) { graph = value; }
  Engine::Transform* UIElementTransform();
  Engine::Transform* MiniMapElementContainer();
  Engine::Transform* QuestIndicatorContainer();

  // The data ids of the quests the dialogs offer, as the server listed them.
  std::vector<int32_t> QuestIds() const;
  // Whether one of the quests is not among the player's completed ones.
  bool HaveNewQuests(const IPlayerCharacterData* player) const;
  // Whether one of the quests is among the player's quests not yet completed.
  bool HaveInProgressQuests(const IPlayerCharacterData* player) const;
  // Server: lists the quests of the dialogs reachable from the start dialog, each dialog once.
  void SetupQuestIds();

  // Replace the name plate or the indicator with a copy of the template (nothing without one).
  void InstantiateUI(Engine::GameObject* uiTemplate);
  void InstantiateQuestIndicator(Engine::GameObject* indicatorTemplate);
  NpcQuestIndicator* QuestIndicator() const { return questIndicator_; }

 protected:
  void PrepareRelatesData() override;
  void SetupNetElements() override;
  void EntityAwake() override;
  void EntityStart() override;
  void OnSetup() override;

 private:
  void RegisterDialogs();

  Engine::SyncList<int32_t> questIds{this};
  Engine::GameObject* uiNpcEntity_ = nullptr;
  Engine::GameObject* questIndicatorObject_ = nullptr;
  NpcQuestIndicator* questIndicator_ = nullptr;
};

}  // namespace Varkendel
