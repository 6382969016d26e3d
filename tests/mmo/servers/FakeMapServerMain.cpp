// A stand-in child for the map spawner's tests (not the game): it takes the map server's
// arguments and, for a map id "exit-N", exits with code N at once; for any other map it waits
// until a signal ends it.

#include <unistd.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  std::string mapId;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "-mapId") mapId = argv[i + 1];
  if (mapId.rfind("exit-", 0) == 0) return std::atoi(mapId.c_str() + 5);
  for (;;) pause();
}
