#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "definitions/world/NpcDialogTypes.h"

class BaseNpcDialog;
class Faction;
class IPlayerCharacterData;
class Quest;

// An authored callback from a player record to a flag: the name of the method it is bound to.
// Binding the name to code is the job of whoever evaluates conditions.
struct NpcDialogConditionData {
  std::string methodName;

  using Method = std::function<bool(const IPlayerCharacterData&)>;

  bool IsSet() const { return !methodName.empty(); }
  // Binds a method name to code, once at start-up; binding a name again replaces it, an empty
  // method unbinds it.
  static void Bind(const std::string& name, Method method);
  // The bound method's answer; false (with a warning) when the name is bound to nothing.
  bool Invoke(const IPlayerCharacterData& character) const;

  template <class V>
  void Fields(V& v) {
    v("methodName", methodName);
  }
};

// One test a menu button must pass to be shown.
struct NpcDialogCondition {
  NpcDialogConditionType conditionType = NpcDialogConditionType::LevelMoreThanOrEqual;
  Faction* faction = nullptr;
  Quest* quest = nullptr;
  int32_t conditionalLevel = 0;
  NpcDialogConditionData conditionData;

  bool IsPass(const IPlayerCharacterData& character) const;

  template <class V>
  void Fields(V& v) {
    v("conditionType", conditionType);
    v("faction", faction);
    v("quest", quest);
    v("conditionalLevel", conditionalLevel);
    v("conditionData", conditionData);
  }
};

// A button of a Normal dialog. Its port is named "menus " and its position in the dialog.
struct NpcDialogMenu {
  std::string title;
  std::vector<NpcDialogCondition> showConditions;
  bool isCloseMenu = false;  // the button ends the conversation
  BaseNpcDialog* dialog = nullptr;

  const std::string& Title() const { return title; }
  // The target dialog (when any) admits the character and every condition passes.
  bool IsPassConditions(const IPlayerCharacterData& character) const;

  template <class V>
  void Fields(V& v) {
    v("title", title);
    v("showConditions", showConditions);
    v("isCloseMenu", isCloseMenu);
    v("dialog", dialog);
  }
};
