# Settings every Roadhaven target links to: warnings, sanitizers. Nothing here is global.
add_library(roadhaven_options INTERFACE)
target_compile_features(roadhaven_options INTERFACE cxx_std_20)
target_compile_options(roadhaven_options INTERFACE
  -Wall -Wextra -Wpedantic -fno-fast-math)
if(ROADHAVEN_SANITIZE)
  target_compile_options(roadhaven_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # The sanitizers' per-check data carries a pointer each. Linked at a fixed address (no PIE) these
  # are resolved by the linker, not at every start: a test executable is a quarter smaller on disk
  # (no 170 MB relocation table) and each test process starts without applying millions of them.
  target_link_options(roadhaven_options INTERFACE -fsanitize=address,undefined -no-pie)
  # Under libFuzzer's instrumentation, Debian's clang 14 cannot assemble units with coroutines while
  # UBSan's function check is on ("Cannot represent a difference across sections"); the fuzz build
  # leaves that one check out (after the line above, which turns it on).
  if(ROADHAVEN_FUZZ)
    target_compile_options(roadhaven_options INTERFACE -fno-sanitize=function)
  endif()
endif()
# The content folder's path is given to one source only (src/engine/core/BuildPaths.cpp): a path on
# every compile line would keep the compiler cache from serving a clone in another folder.
target_compile_definitions(roadhaven_options INTERFACE ROADHAVEN_VERSION="${PROJECT_VERSION}")
