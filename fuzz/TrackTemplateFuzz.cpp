// Race template files as the track tool reads them: refused with a reason, or rewritten so that
// writing the same arrays into the result again gives the same text.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "app/TrackTemplateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  const std::string text(reinterpret_cast<const char*>(data), size);
  GameAssets::Scripts::Racing::ProcessedTrack arrays;
  arrays.SegmentDistanceFromStart1 = {0, 5, 10};
  arrays.radius1 = {1e5f, 50, 49.5f};
  arrays.currentWaypointLeft1 = {0, 1, 2};
  std::string out, error;
  using GameAssets::Scripts::Data::TrackTemplateFile;
  if (!TrackTemplateFile::Apply(text, "PelkManager", arrays, out, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  std::string again;
  if (!TrackTemplateFile::Apply(out, "PelkManager", arrays, again, error) || again != out) std::abort();
  return 0;
}
