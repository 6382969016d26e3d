/*
 * Hashes dialog names into ids; both methods share one hash, so equal names give equal ids.
 */
#include "data/world/BaseNpcDialog.h"

#include "records/utils/GenericUtils.h"

int32_t BaseNpcDialog::DataId() const { return Varkendel::GenericUtils::GenerateHashId(std::string_view(Id())); }

int32_t BaseNpcDialog::MakeDataId(std::string_view id) { return Varkendel::GenericUtils::GenerateHashId(id); }
