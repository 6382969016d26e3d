#include "records/character/rules/NewCharacterTestFixture.h"

#include <string>

#include "base/utils/DevExtUtils.h"
#include "definitions/character/PlayerCharacterDataExtension.h"

namespace NewCharacterTesting {
namespace {

HookRecorder* recorder = nullptr;

// Added before main: the methods of a hook are fixed at its first firing, and any test of this
// executable may fire these first.
const bool hooksAdded = [] {
  using Varkendel::DevExtUtils;
  DevExtUtils::AddStaticFn<PlayerCharacterDataExtension, IPlayerCharacterData*, std::string, int32_t, int32_t>(
      "SetNewCharacterData", [](IPlayerCharacterData* record, std::string name, int32_t dataId, int32_t entityId) {
        if (recorder) recorder->newCalls.push_back({record, name, dataId, entityId});
      });
  DevExtUtils::AddStaticFn<PlayerCharacterDataExtension, IPlayerCharacterData*>(
      "ValidateCharacterData", [](IPlayerCharacterData* record) {
        if (recorder) recorder->validateCalls.push_back(record);
      });
  return true;
}();

}  // namespace

HookRecorder::HookRecorder() {
  (void)hooksAdded;
  recorder = this;
}

HookRecorder::~HookRecorder() {
  if (recorder == this) recorder = nullptr;
}

}  // namespace NewCharacterTesting
