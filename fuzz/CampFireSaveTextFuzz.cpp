// The campfire's extra save text read back from a world save: any text is taken. A text that sets
// both values must read back the same from what they write, and reading never leaves a value it
// was not given unless its part parsed.

#include <cmath>
#include <cstdlib>
#include <string>

#include "entities/building/CampFireSaveText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Varkendel::CampFireSaveText;
  const std::string input(reinterpret_cast<const char*>(data), size);
  bool on = false;
  float elapsed = 0;
  CampFireSaveText::Read(input, on, elapsed);
  if (std::isnan(elapsed)) return 0;
  bool again = !on;
  float elapsedAgain = elapsed + 1;
  CampFireSaveText::Read(CampFireSaveText::Write(on, elapsed), again, elapsedAgain);
  if (again != on) std::abort();
  if (elapsedAgain != elapsed) std::abort();
  return 0;
}
