// The remote-configuration document as a file or a loopback HTTP answer brings it: it gives the
// values object or fails, whatever the text.

#include <cstdlib>
#include <string>

#include "engine/services/LocalRemoteConfigBackend.h"
#include "engine/services/RemoteConfigBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Engine::RemoteFetchResult result =
      Engine::LocalRemoteConfigBackend::ParseDocument(std::string(reinterpret_cast<const char*>(data), size));
  if (result.kind == Engine::RemoteFetchResult::Kind::Success && !result.values.is_object()) std::abort();
  return 0;
}
