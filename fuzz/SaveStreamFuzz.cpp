// The engine's save stream reader, then the writer on what it read: a record the reader accepts
// must write and read back to the same bytes.

#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/storage/SaveErrors.h"
#include "engine/storage/SaveStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes = Fuzz::WithSaveChecksum({data, size});
  Engine::SaveRecord root;
  try {
    root = Engine::SaveStream::Read(bytes);
  } catch (const Engine::SaveError&) {
    return 0;
  }
  const std::vector<uint8_t> written = Engine::SaveStream::Write(root);
  if (Engine::SaveStream::Write(Engine::SaveStream::Read(written)) != written) std::abort();
  return 0;
}
