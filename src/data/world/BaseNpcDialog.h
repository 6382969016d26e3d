#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/core/IGameData.h"
#include "engine/assets/DataAsset.h"

// A node of an NPC dialog graph; its data id is the hash of its own name.
class BaseNpcDialog : public Engine::DataAsset, public IGameData {
 public:
  std::string title;
  std::string description;

  std::string Id() const override { return Name(); }
  int32_t DataId() const final;
  static int32_t MakeDataId(std::string_view id);
  bool Validate() override { return false; }
  void PrepareRelatesData() override {}

  template <class V>
  void Fields(V& v) {
    v("title", title);
    v("description", description);
  }
};
