/*
 * Puts an NPC's dialogs to work: registers them with the game instance, collects the quests they
 * offer into a synced list, and hangs the minimap objects, name plate and quest indicator on the
 * NPC. The server rebuilds the quest list by walking the dialogs whenever they are replaced
 * through SetDialogs, and again at start and set-up. Clients never walk the dialogs for it; they
 * read the synced ids, which HaveNewQuests and HaveInProgressQuests compare with a player's own
 * quest records. The quest indicator made here is handed this entity so that it can ask those two
 * questions.
 */
#include "entities/npc/GameNpcEntity.h"

#include <algorithm>
#include <unordered_set>

#include "definitions/character/CharacterQuest.h"
#include "definitions/character/IPlayerCharacterData.h"
#include "definitions/core/GameInstance.h"
#include "definitions/world/BaseNpcDialog.h"
#include "definitions/world/NpcDialog.h"
#include "definitions/world/NpcDialogGraph.h"
#include "definitions/world/Quest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "entities/npc/NpcQuestIndicator.h"

namespace Varkendel {

namespace {
// The dialogs a dialog of that type leads to, in the order the quest search follows them.
std::vector<BaseNpcDialog*> FollowedDialogs(const NpcDialog& dialog) {
  switch (dialog.type) {
    case NpcDialogType::Normal: {
      std::vector<BaseNpcDialog*> next;
      // A close menu ends the conversation, so it leads to no dialog and is left out.
      for (const NpcDialogMenu& menu : dialog.menus)
        if (!menu.isCloseMenu) next.push_back(menu.dialog);
      return next;
    }
    case NpcDialogType::Quest:
      // Entries may be null where a dialog was not set; the walk in SetupQuestIds drops them.
      return {dialog.questAcceptedDialog, dialog.questDeclinedDialog, dialog.questAbandonedDialog,
              dialog.questCompletedDialog};
    case NpcDialogType::CraftItem:
      return {dialog.craftNotMeetRequirementsDialog, dialog.craftDoneDialog, dialog.craftCancelDialog};
    case NpcDialogType::SaveRespawnPoint: return {dialog.saveRespawnConfirmDialog, dialog.saveRespawnCancelDialog};
    // Only the cancel branch stays within this conversation's dialogs, so it is the only one
    // followed.
    case NpcDialogType::Warp: return {dialog.warpCancelDialog};
    default: return {};
  }
}
}  // namespace

GameNpcEntity::GameNpcEntity() = default;
GameNpcEntity::~GameNpcEntity() = default;

// Replaces both sources at once. A graph with nodes takes precedence over the start dialog, and
// the server relists the quests because the old ids belong to the old dialogs.
void GameNpcEntity::SetDialogs(BaseNpcDialog* start, NpcDialogGraph* dialogGraph) {
  startDialog = start;
  graph = dialogGraph;
  if (IsServer()) SetupQuestIds();
}

BaseNpcDialog* GameNpcEntity::StartDialog() const {
  if (graph && !graph->nodes.empty()) return dynamic_cast<BaseNpcDialog*>(graph->nodes.front());
  return startDialog;
}

// Falls back to the NPC's own transform when none was set and stores that choice in the field, so
// later calls return the same transform. The two container getters below work the same way.
Engine::Transform* GameNpcEntity::UIElementTransform() {
  if (!uiElementTransform) uiElementTransform = &GetTransform();
  return uiElementTransform;
}
Engine::Transform* GameNpcEntity::MiniMapElementContainer() {
  if (!miniMapElementContainer) miniMapElementContainer = &GetTransform();
  return miniMapElementContainer;
}
Engine::Transform* GameNpcEntity::QuestIndicatorContainer() {
  if (!questIndicatorContainer) questIndicatorContainer = &GetTransform();
  return questIndicatorContainer;
}

// ---- quests -------------------------------------------------------------------------------------

std::vector<int32_t> GameNpcEntity::QuestIds() const {
  std::vector<int32_t> ids;
  ids.reserve(questIds.Count());
  for (size_t i = 0; i < questIds.Count(); ++i) ids.push_back(questIds[i]);
  return ids;
}

// Builds a set of the completed quest ids, then looks for a listed id outside it. A quest under
// way also counts as new here: with ids 1 and 2 listed, 1 complete and 2 in progress, the answer
// is true. Without listed quests it is false.
bool GameNpcEntity::HaveNewQuests(const IPlayerCharacterData* player) const {
  if (!player) return false;
  std::unordered_set<int32_t> completed;
  for (const CharacterQuestPtr& quest : player->Quests())
    if (quest && quest->isComplete) completed.insert(quest->dataId);
  for (size_t i = 0; i < questIds.Count(); ++i)
    if (completed.count(questIds[i]) == 0) return true;
  return false;
}

// The counterpart over unfinished quests: one listed id among them is enough. A completed quest
// does not count, even if the NPC still offers it.
bool GameNpcEntity::HaveInProgressQuests(const IPlayerCharacterData* player) const {
  if (!player) return false;
  std::unordered_set<int32_t> inProgress;
  for (const CharacterQuestPtr& quest : player->Quests())
    if (quest && !quest->isComplete) inProgress.insert(quest->dataId);
  for (size_t i = 0; i < questIds.Count(); ++i)
    if (inProgress.count(questIds[i]) > 0) return true;
  return false;
}

void GameNpcEntity::SetupQuestIds() {
  if (!IsServer()) return;
  questIds.Clear();
  std::unordered_set<const BaseNpcDialog*> visited;
  // Depth first from the start dialog, each dialog once: a loop of menus ends the walk. The
  // stack is bounded by the number of distinct dialogs, each pushed at most once per visit.
  std::vector<BaseNpcDialog*> stack;
  if (BaseNpcDialog* start = StartDialog()) stack.push_back(start);
  while (!stack.empty()) {
    BaseNpcDialog* current = stack.back();
    stack.pop_back();
    // The same dialog can wait on the stack twice. If A leads to B and C, and B leads to C, then C
    // is pushed by A and again by B before it is popped; the failed insert drops the second one.
    if (!current || !visited.insert(current).second) continue;
    const auto* dialog = dynamic_cast<const NpcDialog*>(current);
    // A node of another kind has no branches to follow, so the walk ends there.
    if (!dialog) continue;
    if (dialog->type == NpcDialogType::Quest && dialog->quest) questIds.Add(dialog->quest->DataId());
    const std::vector<BaseNpcDialog*> next = FollowedDialogs(*dialog);
    // Pushed in reverse because the stack pops the last entry first: for {X, Y}, Y goes in before
    // X, so X and all it leads to is walked before Y.
    for (auto it = next.rbegin(); it != next.rend(); ++it)
      if (*it && visited.count(*it) == 0) stack.push_back(*it);
  }
}

// ---- lifecycle ----------------------------------------------------------------------------------

void GameNpcEntity::RegisterDialogs() {
  // Gathers from both sources, although only one of them supplies the start dialog. It runs from
  // PrepareRelatesData and again from EntityStart, which also covers dialogs assigned between the
  // two.
  std::vector<BaseNpcDialog*> dialogs;
  if (startDialog) dialogs.push_back(startDialog);
  if (graph)
    for (BaseNpcDialog* dialog : graph->GetDialogs())
      if (dialog) dialogs.push_back(dialog);
  if (!dialogs.empty()) GameInstance::AddNpcDialogs(dialogs);
}

void GameNpcEntity::PrepareRelatesData() {
  NpcEntity::PrepareRelatesData();
  RegisterDialogs();
}

void GameNpcEntity::SetupNetElements() {
  NpcEntity::SetupNetElements();
  // Each client decides for its own player whether to show a quest marker, so the list must reach
  // all of them and not just an owner.
  questIds.SetOwnerOnly(false);
}

void GameNpcEntity::EntityAwake() {
  NpcEntity::EntityAwake();
  if (const GameInstance* instance = CurrentGameInstance()) {
    if (!instance->npcTag.Tag().empty()) GetGameObject().SetTag(instance->npcTag.Tag());
    const int32_t layer = instance->CharacterLayer();
    // Layers run from 0 to 31; a value outside that range leaves the object's layer as it was.
    if (layer >= 0 && layer < 32) GetGameObject().SetLayer(layer);
  }
}

void GameNpcEntity::EntityStart() {
  NpcEntity::EntityStart();
  RegisterDialogs();
  SetupQuestIds();
}

// SetupQuestIds returns at once on a client, while the visuals below are made on any peer that has
// a game instance and templates for them.
void GameNpcEntity::OnSetup() {
  NpcEntity::OnSetup();
  SetupQuestIds();
  const GameInstance* instance = CurrentGameInstance();
  if (!instance) return;
  Engine::Transform* container = MiniMapElementContainer();
  for (Engine::GameObject* t : instance->npcMiniMapObjects) {
    if (!t) continue;
    if (Engine::GameObject* made = Engine::Instantiate(*t, container)) {
      made->GetTransform().SetLocalPosition(Engine::Vector3::zero);
      made->GetTransform().SetLocalRotation(Engine::Quaternion::identity);
    }
  }
  if (instance->npcUI) InstantiateUI(instance->npcUI);
  if (instance->npcQuestIndicator) InstantiateQuestIndicator(instance->npcQuestIndicator);
}

// The earlier plate is destroyed before the new one is made, so an NPC has one at a time. A null
// template returns first and leaves the existing plate in place.
void GameNpcEntity::InstantiateUI(Engine::GameObject* uiTemplate) {
  if (!uiTemplate) return;
  if (uiNpcEntity_) GetWorld().Destroy(uiNpcEntity_);
  uiNpcEntity_ = Engine::Instantiate(*uiTemplate, UIElementTransform());
  if (uiNpcEntity_) uiNpcEntity_->GetTransform().SetLocalPosition(Engine::Vector3::zero);
}

void GameNpcEntity::InstantiateQuestIndicator(Engine::GameObject* indicatorTemplate) {
  if (!indicatorTemplate) return;
  if (questIndicatorObject_) GetWorld().Destroy(questIndicatorObject_);
  questIndicatorObject_ = Engine::Instantiate(*indicatorTemplate, QuestIndicatorContainer());
  // The lookup result is kept next to the object, and is null when the copy failed or carries no
  // indicator component, so it never points into the destroyed predecessor.
  questIndicator_ = questIndicatorObject_ ? questIndicatorObject_->GetComponent<NpcQuestIndicator>() : nullptr;
  // Set directly, so the indicator does not depend on the parent search in its Awake.
  if (questIndicator_) questIndicator_->npcEntity = this;
}

}  // namespace Varkendel
