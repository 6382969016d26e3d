#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/records/IGameData.h"
#include "definitions/world/GraphNode.h"
#include "definitions/world/LanguageData.h"
#include "engine/assets/AssetReference.h"

class INpcDialogUser;
class IPlayerCharacterData;
struct NpcDialogRendering;
struct NpcDialogWindowInfo;

// A node of an NPC dialog graph: one page of text with a row of menu buttons. Its Id is the
// node's object name and its data id the hash of that name, so renaming the node renames the
// dialog.
class BaseNpcDialog : public GraphNode, public IGameData {
 public:
  BaseNpcDialog* input = nullptr;  // the input port; dialogs lead into it, it holds nothing
  std::string title;
  std::vector<LanguageData> titles;
  std::string description;
  Engine::AssetReference icon;  // sprite

  const std::string& Title() const { return title; }
  const std::string& Description() const { return description; }

  // Every output port gives the dialog itself.
  GraphNode* GetValue(const NodePort& port) override;
  void OnCreateConnection(const NodePort& from, const NodePort& to) override;
  void OnRemoveConnection(const NodePort& port) override;

  std::string Id() const override { return NodeName(); }
  int32_t DataId() const final;
  static int32_t MakeDataId(std::string_view id);
  bool Validate() override { return false; }
  void PrepareRelatesData() override {}

  // Stores a connection made (`to` set) or removed (`to` null) on one of this dialog's ports.
  // This base has no ports of its own to store; NpcDialog does.
  virtual void SetDialogByPort(const NodePort& from, const NodePort* to) {
    (void)from;
    (void)to;
  }
  virtual bool IsShop() const { return false; }

  // Whether a menu leading to this dialog may be shown to the character.
  virtual bool IsPassMenuCondition(const IPlayerCharacterData& character) const;
  // False (with a warning) when the dialog lacks the record its kind needs.
  virtual bool ValidateDialog(const INpcDialogUser& user) const;
  // Runs the action of the chosen menu on the server and gives the dialog to show next, or null
  // to end the conversation.
  virtual BaseNpcDialog* GetNextDialog(INpcDialogUser& user, uint8_t menuIndex);
  // What the owning client's dialog window shows of this dialog for its character.
  virtual NpcDialogRendering RenderUI(const IPlayerCharacterData& character, const NpcDialogWindowInfo& window) const;

  template <class V>
  void Fields(V& v) {
    v("input", input);
    v("title", title);
    v("titles", titles);
    v("description", description);
    v("icon", icon);
  }
};
