/*
 * Fills the text slots of list rows from their named child objects when the row awakes, so the
 * lists can write to them afterwards. The child names must match those in the templates.
 */
#include "systems/events/EventRows.h"

#include "engine/core/GameObject.h"
#include "systems/events/RaceStandingsItem.h"
#include "ui/framework/ChildBinding.h"

namespace GameAssets::Scripts::Racing {

using Interface::ChildBinding;

void InfoLapTime::Awake() {
  ChildBinding::Bind(lapText, GetGameObject(), "Lap");
  ChildBinding::Bind(lapTimeText, GetGameObject(), "LapTime");
}

void RaceStandingsItem::Awake() {
  ChildBinding::Bind(rank, GetGameObject(), "Rank");
  ChildBinding::Bind(racerName, GetGameObject(), "Name");
  ChildBinding::Bind(time, GetGameObject(), "Time");
  ChildBinding::Bind(background, GetGameObject(), "");
  // Falls back to the row's own transform only when none was assigned beforehand.
  if (!itemTransform) itemTransform = &GetTransform();
}

}  // namespace GameAssets::Scripts::Racing
