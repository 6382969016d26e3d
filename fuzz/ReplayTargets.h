#pragma once

// The fuzz targets' entry points as the replay finds them (the table is written by the build).

#include <cstddef>
#include <cstdint>
#include <vector>

struct ReplayTarget {
  const char* name;
  int (*testOneInput)(const uint8_t* data, size_t size);
  int (*initialize)(int* argc, char*** argv);  // null when the target has none
};

const std::vector<ReplayTarget>& ReplayTargets();
