/*
 * Defines the kinds of dialog and of menu condition as one-byte enums, each with a hand-written
 * table of names that has to be extended along with its enum.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

/* The numbers are written out, so reordering the lines changes no value; the next free one is 11. */
enum class NpcDialogType : uint8_t {
  Normal = 0,
  Quest = 1,
  Shop = 2,
  CraftItem = 3,
  SaveRespawnPoint = 4,
  Warp = 5,
  RefineItem = 6,
  PlayerStorage = 7,
  GuildStorage = 8,
  DismantleItem = 9,
  RepairItem = 10,
};

/* Zero is LevelMoreThanOrEqual, which is also the default in NpcDialogCondition, where the level
   starts at 0 too. */
enum class NpcDialogConditionType : uint8_t {
  LevelMoreThanOrEqual = 0,
  LevelLessThanOrEqual = 1,
  QuestNotStarted = 2,
  QuestOngoing = 3,
  QuestTasksCompleted = 4,
  QuestCompleted = 5,
  FactionIs = 6,
  Custom = 254,
};

template <>
struct Engine::EnumNames<NpcDialogType> {
  static constexpr Engine::EnumName<NpcDialogType> items[] = {
      {NpcDialogType::Normal, "Normal"},
      {NpcDialogType::Quest, "Quest"},
      {NpcDialogType::Shop, "Shop"},
      {NpcDialogType::CraftItem, "CraftItem"},
      {NpcDialogType::SaveRespawnPoint, "SaveRespawnPoint"},
      {NpcDialogType::Warp, "Warp"},
      {NpcDialogType::RefineItem, "RefineItem"},
      {NpcDialogType::PlayerStorage, "PlayerStorage"},
      {NpcDialogType::GuildStorage, "GuildStorage"},
      {NpcDialogType::DismantleItem, "DismantleItem"},
      {NpcDialogType::RepairItem, "RepairItem"},
  };
};

template <>
struct Engine::EnumNames<NpcDialogConditionType> {
  /* Eight rows, one for each enumerator. A number in the gap, such as 7, has neither an enumerator
     nor a name. */
  static constexpr Engine::EnumName<NpcDialogConditionType> items[] = {
      {NpcDialogConditionType::LevelMoreThanOrEqual, "LevelMoreThanOrEqual"},
      {NpcDialogConditionType::LevelLessThanOrEqual, "LevelLessThanOrEqual"},
      {NpcDialogConditionType::QuestNotStarted, "QuestNotStarted"},
      {NpcDialogConditionType::QuestOngoing, "QuestOngoing"},
      {NpcDialogConditionType::QuestTasksCompleted, "QuestTasksCompleted"},
      {NpcDialogConditionType::QuestCompleted, "QuestCompleted"},
      {NpcDialogConditionType::FactionIs, "FactionIs"},
      {NpcDialogConditionType::Custom, "Custom"},
  };
};
