#pragma once

// What the fuzz targets share: a quiet log, a scratch folder for the decoders that read files,
// and the small game data the character decoders look items up in.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Engine {
class NetGameManager;
}

namespace Fuzz {

// Log lines cost more than most decodes: dropped, once per process (kept when the environment
// sets ROADHAVEN_FUZZ_LOG).
void QuietLog();

// A fresh folder under the system's temporary folder, removed when the process exits.
const std::filesystem::path& ScratchFolder();

// A save file's bytes with the checksum of its end record made right, so that mutated bodies get
// past the checksum and into the parser. Bytes too short or with a body length past their end
// are returned as they are (the header checks still see them).
std::vector<uint8_t> WithSaveChecksum(std::span<const uint8_t> bytes);

// Registers one item of each kind the item forms look at in the current world's registry
// (data ids 21 to 25, as the character network tests use) and keeps them alive.
void RegisterFuzzItems();

// A message input of the message targets: the first byte's parity picks the direction (even: from
// the client of an offline host to its server; odd: the other way), then the message's packed id
// and its payload. Nothing for inputs too short to hold an id, or ids out of the message range.
struct MessageInput {
  bool toServer = true;
  uint16_t id = 0;
  std::span<const uint8_t> payload;  // within the input's bytes
};
std::optional<MessageInput> ReadMessageInput(std::span<const uint8_t> data);
// Sends it, reliable and ordered, through the offline host's manager.
void SendMessageInput(Engine::NetGameManager& manager, const MessageInput& message);

}  // namespace Fuzz
