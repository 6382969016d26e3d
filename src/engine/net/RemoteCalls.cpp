/*
 * Holds the table of remote calls in registration order, where a call's position is its index.
 */
#include "engine/net/RemoteCalls.h"

namespace Engine {

const RemoteCalls::Entry* RemoteCalls::Find(std::string_view name, uint32_t* index) const {
  // On a miss the caller's index is left untouched.
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) {
      if (index) *index = static_cast<uint32_t>(i);
      return &entries_[i];
    }
  }
  return nullptr;
}

void RemoteCalls::AddEntry(std::string name, RemoteCallDirection direction, Delivery d, std::type_index signature,
                           std::function<void(NetReader&)> invoke, void (*check)(NetReader&)) {
  // Find returns the first match, so a second entry of the same name could never be reached by
  // name.
  if (Find(name)) throw std::logic_error("remote call " + name + " registered twice");
  entries_.push_back({std::move(name), direction, d, signature, std::move(invoke), check});
}

}  // namespace Engine
