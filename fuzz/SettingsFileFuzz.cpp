// The settings file an executable takes with --config, checked line by line against the client's
// option names: any text gives a verdict, and a refusal names its line.

#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "app/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::set<std::string> kNames = {"headless", "content", "frames", "data",    "data-dir", "profile",
                                               "race",     "width",   "height", "quality", "volume",   "key"};
  std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
  if (const std::optional<std::string> refusal = Roadhaven::SettingsFile::Refusal(text, "fuzz.ini", kNames))
    if (refusal->rfind("settings file 'fuzz.ini' line ", 0) != 0) std::abort();
  return 0;
}
