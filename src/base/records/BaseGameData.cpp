/*
 * Hashes ids into registry keys; both functions share one hash, so MakeDataId of a record's Id
 * equals its DataId.
 */
#include "base/records/BaseGameData.h"

#include "base/utils/GenericUtils.h"

int32_t BaseGameData::DataId() const { return Varkendel::GenericUtils::GenerateHashId(std::string_view(Id())); }

int32_t BaseGameData::MakeDataId(std::string_view id) { return Varkendel::GenericUtils::GenerateHashId(id); }
