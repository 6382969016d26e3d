#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/world/NpcDialogTypes.h"

class BaseNpcDialog;
class Faction;
class Quest;

// An authored callback from a player record to a flag: the name of the method it is bound to.
// Binding the name to code is the job of whoever evaluates conditions.
struct NpcDialogConditionData {
  std::string methodName;

  bool IsSet() const { return !methodName.empty(); }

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

  template <class V>
  void Fields(V& v) {
    v("title", title);
    v("showConditions", showConditions);
    v("isCloseMenu", isCloseMenu);
    v("dialog", dialog);
  }
};
