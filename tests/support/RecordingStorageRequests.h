/*
 * Logs each storage request as a line in `sent`, such as "TurnOn 12" for object 12, and carries
 * none of them out.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "screens/storage/IStorageRequests.h"

namespace TestSupport {

// Writes every storage request down as one line.
class RecordingStorageRequests : public Varkendel::IStorageRequests {
 public:
  std::vector<std::string> sent;
  bool CloseStorage() override { return Note("Close"); }
  bool TurnOnCampFire(uint32_t objectId) override { return Note("TurnOn " + std::to_string(objectId)); }
  bool TurnOffCampFire(uint32_t objectId) override { return Note("TurnOff " + std::to_string(objectId)); }

 private:
  // Reports success for every request, so callers never see a refusal.
  bool Note(std::string line) {
    sent.push_back(std::move(line));
    return true;
  }
};

}  // namespace TestSupport
