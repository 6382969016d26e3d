#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "progress/save/DataHolderLog.h"

namespace GameAssets::Scripts::Progress {

// The first record of `records` whose `field` equals `index`; null, with `missing` logged as an
// error, when none does.
template <class Record>
Record* FindRecord(std::vector<Record>& records, int32_t Record::*field, int32_t index, std::string_view missing) {
  for (Record& record : records)
    if (record.*field == index) return &record;
  DataHolderLog().Error(missing);
  return nullptr;
}

}  // namespace GameAssets::Scripts::Progress
