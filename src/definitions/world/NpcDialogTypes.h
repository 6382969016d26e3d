/*
 * Holds the dialog kinds and the menu condition kinds as lists of names and numbers. Each list is
 * expanded twice, once into the enum and once for its names, so a value added to the list reaches
 * both.
 */
#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

#define NPC_DIALOG_TYPE_VALUES(X) \
  X(Normal, 0)                    \
  X(Quest, 1)                     \
  X(Shop, 2)                      \
  X(CraftItem, 3)                 \
  X(SaveRespawnPoint, 4)          \
  X(Warp, 5)                      \
  X(RefineItem, 6)                \
  X(PlayerStorage, 7)             \
  X(GuildStorage, 8)              \
  X(DismantleItem, 9)             \
  X(RepairItem, 10)
enum class NpcDialogType : uint8_t { NPC_DIALOG_TYPE_VALUES(ENGINE_ENUM_VALUE) };

/* Custom sits at 254, so 7 to 253 are free and the value still fits the uint8_t. */
#define NPC_DIALOG_CONDITION_TYPE_VALUES(X) \
  X(LevelMoreThanOrEqual, 0)                \
  X(LevelLessThanOrEqual, 1)                \
  X(QuestNotStarted, 2)                     \
  X(QuestOngoing, 3)                        \
  X(QuestTasksCompleted, 4)                 \
  X(QuestCompleted, 5)                      \
  X(FactionIs, 6)                           \
  X(Custom, 254)
enum class NpcDialogConditionType : uint8_t { NPC_DIALOG_CONDITION_TYPE_VALUES(ENGINE_ENUM_VALUE) };

/* Has to come before the #undef, since the list is expanded here. */
ENGINE_ENUM_NAMES(NpcDialogType, NPC_DIALOG_TYPE_VALUES);
#undef NPC_DIALOG_TYPE_VALUES

ENGINE_ENUM_NAMES(NpcDialogConditionType, NPC_DIALOG_CONDITION_TYPE_VALUES);
#undef NPC_DIALOG_CONDITION_TYPE_VALUES
