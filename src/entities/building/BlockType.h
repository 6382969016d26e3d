#pragma once

#include <cstdint>

#include "engine/assets/Fields.h"

// The shape class of a building piece; it selects the piece's detector template.
// clang-format off
#define BUILDING_BLOCK_TYPE_VALUES(X)                                                        \
  X(Block1X1, 0) X(Block2X2, 1) X(Block3X3, 2) X(Window1X1, 3) X(Window2X2, 4)                \
  X(Window3X3, 5) X(Prism1X1, 6) X(Stairs1X1, 7) X(CraftingStation, 8)                        \
  X(Furniture1X1X1Ceiling, 9) X(Furniture1X1X1Wall, 10) X(Furniture1X2X1Wall, 11)             \
  X(Furniture1X1X1Floor, 12) X(Furniture1X2X1Floor, 13) X(Furniture1X3X1Floor, 14)            \
  X(Furniture1X4X1Floor, 15) X(Furniture2X2X1Floor, 16) X(Furniture1X1X2Floor, 17)            \
  X(Furniture1X2X2Floor, 18)
// clang-format on
namespace Varkendel {
enum class BuildingBlockType : int32_t { BUILDING_BLOCK_TYPE_VALUES(ENGINE_ENUM_VALUE) };
}  // namespace Varkendel
ENGINE_ENUM_NAMES(Varkendel::BuildingBlockType, BUILDING_BLOCK_TYPE_VALUES);
#undef BUILDING_BLOCK_TYPE_VALUES
