// Replays files through a fuzz target's entry point without libFuzzer: `fuzz_replay <target>
// <folder or file>...` runs every regular file of the folders (or the files) named after the
// target, in name order. A crash stops the run under the sanitizers like any test; an input the
// target returns non-zero for is only counted.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "ReplayTargets.h"

namespace {

const ReplayTarget* FindTarget(std::string_view name) {
  const std::vector<ReplayTarget>& targets = ReplayTargets();
  const auto found =
      std::find_if(targets.begin(), targets.end(), [name](const ReplayTarget& t) { return name == t.name; });
  return found == targets.end() ? nullptr : &*found;
}

}  // namespace

int main(int argc, char** argv) {
  const ReplayTarget* target = argc > 1 ? FindTarget(argv[1]) : nullptr;
  if (target == nullptr) {
    std::fprintf(stderr, "replay: usage: fuzz_replay <target> <folder or file>...; the targets:\n");
    for (const ReplayTarget& t : ReplayTargets()) std::fprintf(stderr, "  %s\n", t.name);
    return 2;
  }
  // The target sees the command line without the target's name, as under libFuzzer.
  argv[1] = argv[0];
  --argc;
  ++argv;
  if (target->initialize != nullptr) target->initialize(&argc, &argv);
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    const fs::path arg = argv[i];
    std::error_code ec;
    if (fs::is_directory(arg, ec)) {
      for (const auto& entry : fs::directory_iterator(arg))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
    } else if (fs::is_regular_file(arg, ec)) {
      files.push_back(arg);
    } else {
      std::fprintf(stderr, "replay: no such file or folder: %s\n", argv[i]);
      return 2;
    }
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    target->testOneInput(bytes.empty() ? nullptr : bytes.data(), bytes.size());
  }
  std::printf("replay: %s: %zu inputs\n", target->name, files.size());
  return 0;
}
