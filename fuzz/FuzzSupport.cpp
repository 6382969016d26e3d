/*
 * Gives the fuzz targets their process-wide setup and their input shaping. The log sink, scratch
 * folder and item records are function-local statics, built at the first call and kept until exit,
 * while the items are registered again at each call. Message targets first split their input with
 * ReadMessageInput, then hand the result to SendMessageInput once their host runs.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "definitions/core/GameInstance.h"
#include "definitions/items/Item.h"
#include "engine/core/Log.h"
#include "engine/net/DecodeError.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetReader.h"
#include "engine/net/NetWriter.h"
#include "engine/util/Crc32.h"

namespace Fuzz {

void QuietLog() {
  static const bool done = [] {
    // Any value counts, even an empty one, and it is read only at the first call.
    if (std::getenv("ROADHAVEN_FUZZ_LOG")) return true;  // to see what a seed does
    Engine::Log::SetSink([](const Engine::LogEntry&) {});
    return true;
  }();
  (void)done;
}

namespace {
struct Scratch {
  std::filesystem::path path;
  Scratch() {
    // The process id keeps fuzzers running side by side out of each other's folder; leftovers
    // under a reused id are cleared first.
    path = std::filesystem::temp_directory_path() / ("roadhaven-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Scratch() {
    // The error code overload does not throw on a failed removal; an exception leaving a
    // destructor would end the process.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};
}  // namespace

const std::filesystem::path& ScratchFolder() {
  static Scratch scratch;
  return scratch.path;
}

std::vector<uint8_t> WithSaveChecksum(std::span<const uint8_t> bytes) {
  std::vector<uint8_t> out(bytes.begin(), bytes.end());
  // Header: magic (4), version (2), body length (4); the end record is a kind byte and the CRC.
  constexpr size_t kHeader = 10;
  if (out.size() < kHeader) return out;
  // Little-endian: bytes 2C 01 00 00 give a body of 300, so endAt is 310.
  const size_t body = size_t(out[6]) | size_t(out[7]) << 8 | size_t(out[8]) << 16 | size_t(out[9]) << 24;
  const size_t endAt = kHeader + body;
  // The body is checked first, so the second subtraction cannot wrap. With 20 bytes, a body of 5
  // leaves exactly the 5 needed; 6 leaves 4 and returns unchanged.
  if (body > out.size() - kHeader || out.size() - endAt < 5) return out;
  // The CRC covers header and body but not the kind byte, which the write below steps over.
  const uint32_t crc = Engine::Crc32(std::span<const uint8_t>(out).subspan(0, endAt));
  for (size_t i = 0; i < 4; ++i) out[endAt + 1 + i] = static_cast<uint8_t>(crc >> (8 * i));
  return out;
}

void RegisterFuzzItems() {
  struct Kind {
    int32_t dataId;
    std::unique_ptr<Item> item;
  };
  // Made once; registries hold plain pointers, and each world registers the same records.
  static const std::vector<Kind> kinds = [] {
    const struct {
      const char* name;
      LegacyItemType type;
      int32_t dataId;
    } table[] = {{"Sword", LegacyItemType::Weapon, 21},
                 {"Plate", LegacyItemType::Armor, 22},
                 {"WolfPet", LegacyItemType::Pet, 23},
                 {"Potion", LegacyItemType::Potion, 24},
                 {"Gem", LegacyItemType::SocketEnhancer, 25}};
    std::vector<Kind> out;
    for (const auto& k : table) {
      auto item = std::make_unique<Item>();
      item->SetName(k.name);
      item->itemType = k.type;
      // Growing the vector moves the unique_ptr, not the Item, so registered addresses stay valid.
      out.push_back({k.dataId, std::move(item)});
    }
    return out;
  }();
  for (const Kind& k : kinds) Varkendel::GameInstance::Items().TryAdd(k.dataId, k.item.get());
}

std::optional<MessageInput> ReadMessageInput(std::span<const uint8_t> data) {
  // One byte for the direction and at least one for the id.
  if (data.size() < 2) return std::nullopt;
  Engine::NetReader input(data.subspan(1));
  uint64_t id = 0;
  try {
    id = input.ReadPackedULong();
  } catch (const Engine::DecodeError&) {
    return std::nullopt;
  }
  // Checked before the cast, which would turn 0x10001 into id 1.
  if (id > 0xFFFF) return std::nullopt;
  return MessageInput{data[0] % 2 == 0, static_cast<uint16_t>(id), input.RemainingBytes()};
}

void SendMessageInput(Engine::NetGameManager& manager, const MessageInput& message) {
  const auto write = [&](Engine::NetWriter& w) { w.WriteBytes(message.payload); };
  if (message.toServer) manager.ClientSendMessage(message.id, Engine::Delivery::ReliableOrdered, write);
  else manager.ServerSendMessage(manager.ClientConnectionId(), message.id, Engine::Delivery::ReliableOrdered, write);
}

}  // namespace Fuzz
