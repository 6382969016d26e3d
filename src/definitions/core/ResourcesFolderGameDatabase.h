#pragma once

#include "definitions/core/BaseGameDatabase.h"

// A database that takes every record of the listed kinds from the world's content.
class ResourcesFolderGameDatabase : public BaseGameDatabase {
 public:
  void LoadData(Varkendel::GameInstance& gameInstance) override;
};
