// Save names read back from the data folder: the input is taken as a save name, and as a profile
// name. A save name that decodes must encode back to itself, and every profile name must decode
// from its own escape.

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "progress/save/ProfileSaveName.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using GameAssets::Scripts::Progress::ProfileSaveName;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (const std::optional<std::string> name = ProfileSaveName::Unescape(input))
    if (ProfileSaveName::Escape(*name) != input) std::abort();
  if (ProfileSaveName::Unescape(ProfileSaveName::Escape(input)) != std::string(input)) std::abort();
  return 0;
}
