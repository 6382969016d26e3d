// Writes the seed corpora of the fuzz targets with the project's own writers:
//
//   fuzz_seed_writer <corpus folder> <content folder>
//
// (fuzz/corpus and content/ for the checked-in seeds). Every seed is what a writer of the game
// makes: save files of a few characters, storages and worlds, shipped content files and
// templates, network messages from NetWriter, discovery datagrams and character forms.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EntityMessageFuzz.h"
#include "FuzzSupport.h"
#include "NetMessageFuzz.h"
#include "PlayerCallsFuzz.h"
#include "base/records/BaseGameData.h"
#include "definitions/character/net/CharacterNetForm.h"
#include "definitions/character/net/PlayerCharacterDataNetForm.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "definitions/save/SaveClock.h"
#include "definitions/save/SaveFileNames.h"
#include "definitions/save/StorageSaveData.h"
#include "definitions/save/WorldSaveData.h"
#include "engine/net/AckRequests.h"
#include "engine/net/NetMessageIds.h"
#include "engine/storage/SaveStream.h"
#include "engine/storage/StorageService.h"
#include "entities/drops/ItemDropData.h"
#include "entities/player/DealingCharacterItems.h"
#include "mmo/messages/MMOMessageTypes.h"
#include "mmo/messages/MmoAppServerMessages.h"
#include "mmo/messages/MmoCharacterMessages.h"
#include "mmo/messages/MmoChatTicketMessages.h"
#include "mmo/messages/MmoLoginIdentity.h"
#include "mmo/messages/MmoMapPlayerMessages.h"
#include "mmo/messages/MmoRelayMessages.h"
#include "mmo/messages/MmoUserMessages.h"
#include "net/messages/GameMessages.h"
#include "net/messages/MsgTypes.h"
#include "net/social/GuildData.h"
#include "net/social/PartyData.h"
#include "records/save/CharacterFixture.h"
#include "support/CarNetPeers.h"
#include "support/VehicleTestWorld.h"
#include "systems/vehicles/NetworkVehicle.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

// Root of the corpus tree. main sets it from the first argument before it runs a generator, and
// Seed joins each target's folder to it; while it is empty the same join would give a path
// relative to the working directory.
fs::path gOut;
// Counts calls of Seed, not files: two seeds with the same target and name leave one file but add
// two to the number main prints.
size_t gCount = 0;

// Creates the target's folder if needed and writes the bytes as they are. Truncating lets a second
// run replace a seed of the same name, but nothing here deletes old files, so a renamed seed
// leaves its former file in the corpus. Binary mode matters: text mode on Windows would turn each
// 0x0A byte into two. A folder that cannot be created throws, which ends the run in main.
void Seed(const std::string& target, const std::string& name, const Bytes& bytes) {
  fs::create_directories(gOut / target);
  std::ofstream out(gOut / target / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  ++gCount;
}
// Copies the characters without a terminating zero, so a text seed is exactly as long as its
// string, and leaves the writing and counting to the overload above.
void Seed(const std::string& target, const std::string& name, const std::string& text) {
  Seed(target, name, Bytes(text.begin(), text.end()));
}
// Copies the written bytes out, so the result stays valid after the local writer it came from is
// gone. The braces pick the vector's range constructor, because pointers do not convert to bytes.
Bytes Of(const Engine::NetWriter& w) { return {w.Data(), w.Data() + w.Length()}; }
// Reads the whole file unchanged. A file that cannot be opened comes back as empty bytes, not as
// an exception; Content passes only paths its directory walk has just found.
Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Save files --------------------------------------------------------------------------------

void SaveStreams() {
  // A record without members is the smallest input the stream writer can make, and gives the
  // fuzzer the bare frame of a save to start from.
  Engine::SaveRecord empty;
  Seed("save_stream", "empty.sav", Engine::SaveStream::Write(empty));

  // One member for each kind of value in a single file. The braces fix the C++ type, which decides
  // the kind that Add stores, so a plain literal would silently drop a kind. The unsigned values
  // lie beyond their signed twins: read as signed, 200 would be -56, 60000 would be -5536 and
  // 4000000000 would be -294967296. The 64-bit values, shifted by 40, need more than 32 bits.
  Engine::SaveRecord every;
  every.Add("null", Engine::SaveValue());
  every.Add("u8", uint8_t{200});
  every.Add("i8", int8_t{-5});
  every.Add("u16", uint16_t{60000});
  every.Add("i16", int16_t{-300});
  every.Add("u32", uint32_t{4000000000u});
  every.Add("i32", int32_t{-70000});
  every.Add("u64", uint64_t{1} << 40);
  every.Add("i64", int64_t{-1} << 40);
  every.Add("f32", 1.5f);
  every.Add("f64", -2.25);
  every.Add("bool", true);
  every.Add("text", "Harbour");
  Engine::SaveRecord inner;
  inner.AddInt32("level", 3);
  every.Add("record", inner);
  // A list may mix kinds, here two integers and a text, and the map below does the same with its
  // values: a text under 1 and an empty record under 2.
  every.Add("list", Engine::SaveList{int32_t{1}, int32_t{2}, std::string("three")});
  Engine::SaveMap map;
  map.Add(int32_t{1}, std::string("one"));
  map.Add(int32_t{2}, Engine::SaveRecord());
  every.Add("map", map);
  Seed("save_stream", "every-type.sav", Engine::SaveStream::Write(every));

  // Grows from the inside out: each pass puts the record so far in a one-element list inside a new
  // record. Eight passes give nine records, the innermost empty and the outermost marked "depth
  // 7", so the reader has to go down through records and lists in turn.
  Engine::SaveRecord nested;
  for (int i = 0; i < 8; ++i) {
    Engine::SaveRecord outer;
    outer.Add("list", Engine::SaveList{Engine::SaveValue(nested)});
    outer.AddText("at", "depth " + std::to_string(i));
    nested = outer;
  }
  Seed("save_stream", "nested.sav", Engine::SaveStream::Write(nested));
}

// Makes its seeds by saving into a scratch folder through the game's own save functions and
// reading the files back, so they hold just what the game would leave on disk. The other kinds of
// save are built from the characters filled here.
void SaveFiles() {
  const fs::path scratch = Fuzz::ScratchFolder() / "seeds";
  Engine::World world;
  Engine::World::Scope scope(world);
  Fuzz::RegisterFuzzItems();
  // The clock gives a constant, so whatever the saves take from it is the same on each run and
  // does not change the seeds.
  world.Service<Varkendel::SaveClock>().SetSource([] { return int64_t{63'900'000'000'000}; });
  // The root is set before the folder is used, so that the saves land in the scratch folder that
  // the end of this function removes.
  world.Service<Engine::StorageService>().SetRoot(scratch);
  Engine::PersistentDataFolder& folder = world.Service<Engine::StorageService>().Folder();
  using Files = Varkendel::PlayerCharacterSaveFiles;

  // Only an id and the two names are set, so this file shows a character whose other members are
  // at their defaults, next to the two filled ones.
  PlayerCharacterData bare;
  bare.SetId("id000000");
  bare.SetSaveName("Bare");
  bare.SetCharacterName("Bare");
  PlayerCharacterData full, packed;
  FillCharacter(full, "Alpha", "id000001");
  // Both filled characters must have at least three carried items: the lines below change items 0
  // to 2 of the packed one, and the storage loop takes items 0 to 2 of the full one.
  FillCharacter(packed, "Packed", "id000002", 24);
  packed.NonEquipItems()[0]->dataId = 21;  // the registered weapon, gem and pet
  packed.NonEquipItems()[1]->dataId = 25;
  packed.NonEquipItems()[2]->dataId = 23;
  for (PlayerCharacterData* c : {&bare, &full, &packed}) {
    Files::SavePersistentCharacterData(folder, *c);
    const std::string file = Varkendel::SaveFileNames::CharacterFileName(c->SaveName());
    // The file has just been saved under this name, which is why the result is dereferenced
    // without a test. The name must be the one the save function chose from the same save name.
    const Bytes bytes = *folder.Read(file);
    // The same bytes feed three targets: the game's loader, the cursor reader that is compared
    // with the record tree, and the bare stream reader. The prefix in the last keeps characters
    // apart from the storage and world files put in that folder.
    Seed("save_character", file, bytes);
    Seed("save_character_cursor", file, bytes);
    Seed("save_stream", "character-" + file, bytes);
  }

  Varkendel::StorageSaveData storage;
  // The storage grows by one item a pass and is saved each time, so items-1.sav holds one entry
  // and items-4.sav holds four, each with a storage type of its own number, 0 to 3. The item index
  // runs 0, 1, 2, 0: the fourth entry keeps the same item as the first, under another owner.
  for (int i = 0; i < 4; ++i) {
    Varkendel::StorageCharacterItem kept;
    kept.storageType = static_cast<Varkendel::StorageType>(i);
    kept.storageOwnerId = "owner" + std::to_string(i);
    kept.characterItem = full.NonEquipItems()[static_cast<size_t>(i % 3)];
    storage.storageItems.push_back(kept);
    storage.SavePersistentData(folder, "Alpha");
    const std::string file = Varkendel::SaveFileNames::StorageFileName("Alpha");
    // Each pass saves over the same file, so it must be copied before the next one. After the loop
    // it holds all four items, and that is the version the stream seed below and the mixed-up
    // world seed take.
    Seed("save_storage", "items-" + std::to_string(i + 1) + ".sav", *folder.Read(file));
  }
  Seed("save_stream", "storage.sav", *folder.Read(Varkendel::SaveFileNames::StorageFileName("Alpha")));

  Varkendel::WorldSaveData placed;
  // Also cumulative, from one building to three. building0 has no parent and the other two name it
  // as theirs, so the files from the second on hold a parent link. Only the third is locked and
  // has a password. Health runs 100, 99, 98 and remaining life 0, 60, 120.
  for (int i = 0; i < 3; ++i) {
    Varkendel::BuildingSaveData b;
    b.id = "building" + std::to_string(i);
    b.parentId = i ? "building0" : "";
    b.entityId = 900 + i;
    b.currentHp = 100 - i;
    b.remainsLifeTime = 60.0f * static_cast<float>(i);
    b.isLocked = i == 2;
    b.lockPassword = i == 2 ? "1234" : "";
    b.position = {float(i), 0.5f, -float(i)};
    // A quarter turn about the vertical axis: y and w are both about the square root of one half,
    // which keeps the quaternion at unit length.
    b.rotation = {0, 0.7071f, 0, 0.7071f};
    b.creatorId = "id000001";
    b.creatorName = "Alpha";
    b.extraData = "{\"color\":\"red\"}";
    placed.buildings.push_back(b);
    placed.SavePersistentData(folder, "Alpha", "Harbour");
    const std::string file = Varkendel::SaveFileNames::WorldFileName("Alpha", "Harbour");
    Seed("save_world", "buildings-" + std::to_string(i + 1) + ".sav", *folder.Read(file));
  }
  Seed("save_stream", "world.sav", *folder.Read(Varkendel::SaveFileNames::WorldFileName("Alpha", "Harbour")));
  // A file of another kind where one was expected: each loader sees the others' files too.
  Seed("save_storage", "character.sav", *folder.Read("Alpha.sav"));
  Seed("save_world", "storage.sav", *folder.Read(Varkendel::SaveFileNames::StorageFileName("Alpha")));
  // Must stay after the last read, since the seeds above are copied from the files in this folder.
  fs::remove_all(scratch);
}

// Content -----------------------------------------------------------------------------------

// The first file of every folder of records (the kinds differ by folder), and the templates.
void Content(const fs::path& content) {
  // Keyed by the folder that holds the file. Being an ordered map it also gives the seeds in a
  // fixed order, whatever order the directory walk takes.
  std::map<fs::path, fs::path> firstOfFolder;
  std::vector<fs::path> templates;
  for (const auto& e : fs::recursive_directory_iterator(content)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    // The generic form has forward slashes on each platform, so the prefix tests below and the
    // slash replacement further down work on Windows too.
    const std::string relative = fs::relative(e.path(), content).generic_string();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // path begins with the prefix. Translations are left out, and templates, tested next, are all
    // kept instead of one for each folder.
    if (relative.rfind("translations/", 0) == 0) continue;
    if (relative.rfind("templates/", 0) == 0) {
      templates.push_back(e.path());
      continue;
    }
    // Inserts when the folder is new and otherwise returns the entry it has. Directory order is
    // unspecified, so the smaller path then wins: if b.json is met before a.json, a.json replaces
    // it, and the seed chosen depends on the names alone.
    auto [it, added] = firstOfFolder.try_emplace(e.path().parent_path(), e.path());
    if (!added && e.path() < it->second) it->second = e.path();
  }
  for (const auto& [folder, file] : firstOfFolder) {
    std::string name = fs::relative(file, content).generic_string();
    // The corpus folder is flat, so the path becomes part of the name: items/sword.json would be
    // written as items-sword.json. Files from different folders thus keep different names as long
    // as their paths do not differ only by a slash against a dash.
    std::replace(name.begin(), name.end(), '/', '-');
    Seed("content", name, ReadFile(file));
  }
  // Templates are named by file name alone, so two in different subfolders need different names to
  // both get a seed. The names tree.json and scene.json are used by the built documents below,
  // which are written later and would replace them.
  for (const fs::path& file : templates) Seed("templates", file.filename().string(), ReadFile(file));

  using nlohmann::json;
  // A hand-built template three levels deep: Tree, Trunk, Leaf. It covers both forms of rotation,
  // three numbers at the top and four in Root, and children that leave out most members, so that
  // the reader's defaults are reached.
  json tree = {{"type", "Template"},
               {"address", "fuzz/tree"},
               {"name", "Tree"},
               {"tag", "Untagged"},
               {"layer", 8},
               {"active", true},
               {"position", {1, 2, 3}},
               {"rotation", {0, 90, 0}},
               {"scale", {1, 1, 1}},
               {"children",
                {{{"name", "Trunk"}, {"position", {0, 1, 0}}, {"children", {{{"name", "Leaf"}, {"active", false}}}}},
                 {{"name", "Root"}, {"layer", 3}, {"rotation", {0, 0, 0, 1}}}}}};
  Seed("templates", "tree.json", tree.dump(2));
  json scene = {{"type", "Scene"},
                {"address", "fuzz/scene"},
                {"settings", {{"ambient", "#808080"}, {"gravity", {0, -9.81, 0}}}},
                {"objects", {{{"name", "Sun"}, {"position", {0, 50, 0}}}, tree}}};
  // The tree was copied into the scene as its second object, so index 1 must go on naming it if
  // objects are added. Type and address stand at the head of a document; the Sun beside it has
  // neither, so they are taken off the copy. The tree itself was already written above and is not
  // changed.
  scene["objects"][1].erase("type");
  scene["objects"][1].erase("address");
  Seed("templates", "scene.json", scene.dump(2));
}

// Network messages --------------------------------------------------------------------------

// A message for the net target: direction byte (0: client to server, 1: server to client), then
// the frame as the manager writes it (packed id, payload).
void Message(const std::string& name, int direction, uint16_t id, const std::function<void(Engine::NetWriter&)>& body,
             const std::string& target = "net_message") {
  // The order is fixed: direction, packed id, then whatever the body writes. The body runs before
  // this function returns, so callers may let it capture their locals by reference. For example,
  // direction 0 and id 100 with a text give one zero byte, the packed 100 and the string.
  Engine::NetWriter w;
  w.WriteByte(static_cast<uint8_t>(direction));
  w.WritePackedUInt(id);
  body(w);
  Seed(target, name, Of(w));
}

// Messages for the entity target: calls from the owning client, values from the server.
void EntityMessages() {
  using namespace Engine::NetMessageIds;
  // The three numbers that open each call and field frame, in the order PlayerCallsSession::Send
  // writes them too. Whether the last one means a call or a field follows from the message id
  // alone.
  const auto header = [](Engine::NetWriter& w, uint32_t index) {
    w.WritePackedUInt(1);  // the entity's object id
    w.WritePackedUInt(0);  // the entity's behaviour index
    w.WritePackedUInt(index);
  };
  // Calls go with direction 0 and fields, below, with direction 1. The arguments carry no names or
  // types, so each body must write the widths the call's parameters have, in their order;
  // otherwise the seed fails in decoding before it reaches the call.
  const auto call = [&](const std::string& name, uint32_t index, const std::function<void(Engine::NetWriter&)>& args) {
    Message(
        name, 0, kRemoteCall,
        [&](Engine::NetWriter& w) {
          header(w, index);
          args(w);
        },
        "entity_message");
  };
  const auto field = [&](const std::string& name, uint32_t index,
                         const std::function<void(Engine::NetWriter&)>& value) {
    Message(
        name, 1, kSyncField,
        [&](Engine::NetWriter& w) {
          header(w, index);
          value(w);
        },
        "entity_message");
  };
  call("call-car-status", Fuzz::kServerChangePlayerCarStatus, [](Engine::NetWriter& w) { w.WriteInt32(5); });
  // The argument is the same number the header writes as the entity's own object id, so the call
  // points the entity at itself.
  call("call-enter-vehicle", Fuzz::kServerEnterVehicle, [](Engine::NetWriter& w) { w.WriteUInt32(1); });
  call("call-enter-seat", Fuzz::kServerEnterVehicleToSeat, [](Engine::NetWriter& w) {
    w.WriteUInt32(1);
    w.WriteByte(3);
  });
  call("call-exit-vehicle", Fuzz::kServerExitVehicle, [](Engine::NetWriter&) {});
  call("call-movement", Fuzz::kServerSetMovement, [](Engine::NetWriter& w) { w.WriteInt32(17); });
  call("call-extra-movement", Fuzz::kServerSetExtraMovement, [](Engine::NetWriter& w) { w.WriteInt32(1); });
  call("call-direction", Fuzz::kServerUpdateDirection2D, [](Engine::NetWriter& w) {
    w.WriteByte(100);
    w.WriteByte(0x80);
  });
  call("call-sound-relayed", Fuzz::kAllPlayCharacterSound, [](Engine::NetWriter& w) { w.WriteInt32(2); });
  call("call-equip-relayed", Fuzz::kAllPlayEquipAnimation, [](Engine::NetWriter&) {});
  field("field-title", Fuzz::kTitle, [](Engine::NetWriter& w) { w.WriteString("Harbour"); });
  field("field-movement", Fuzz::kMovementState, [](Engine::NetWriter& w) { w.WriteInt32(511); });
  // 0x7F and 0x80 are the two ends of a signed byte, 127 and -128, so both extremes are in the
  // seeds.
  field("field-direction", Fuzz::kDirection2D, [](Engine::NetWriter& w) {
    w.WriteByte(0x7F);
    w.WriteByte(0x80);
  });
  field("field-passenger", Fuzz::kPassengingVehicle, [](Engine::NetWriter& w) {
    Varkendel::PassengingVehicle{1, 2}.Serialize(w);
  });
}

// Seeds for FuzzActor and FuzzGameManager. The messages up to the unknown id go to the server and
// those from the welcome on go to the client, and the indexes come from FuzzActor's enumerations,
// so moving one of its members without its enumerator would make these seeds address another field
// or call.
void NetMessages() {
  Engine::World world;
  Engine::World::Scope scope(world);
  Fuzz::RegisterFuzzItems();
  using namespace Engine::NetMessageIds;
  using Actor = Fuzz::FuzzActor;
  constexpr uint32_t kObject = 1;  // the first object the server spawns
  // MakeFuzzActor adds FuzzActor as the object's one behaviour besides the identity, so it has
  // index 0.
  constexpr uint32_t kBehaviour = 0;
  PlayerCharacterData full;
  FillCharacter(full, "Alpha", "id000001");
  // Fields and calls are numbered separately: kScore and kServerAdd are both 0, and only the
  // message id tells a sync field from a remote call. An Element under kRemoteCall would still
  // encode, but reach some other call.
  const auto header = [](Engine::NetWriter& w, uint32_t index) {
    w.WritePackedUInt(kObject);
    w.WritePackedUInt(kBehaviour);
    w.WritePackedUInt(index);
  };

  // The payload is the character form alone, the one FuzzGameManager::DeserializeClientReadyExtra
  // reads back. The next seed sends a default character, the shortest case beside this filled one.
  Message("ready-full-character", 0, kClientReady,
          [&](Engine::NetWriter& w) { PlayerCharacterDataNetForm::SerializeCharacterData(full, w); });
  Message("ready-new-character", 0, kClientReady,
          [&](Engine::NetWriter& w) { PlayerCharacterDataNetForm::SerializeCharacterData(PlayerCharacterData(), w); });
  // Two calls' worth of fields in one pack, as a frame of small messages travels.
  Message("pack-two-fields", 0, kPack, [&](Engine::NetWriter& w) {
    // Each inner frame is a whole message without a direction byte: id, header, value. It needs
    // its own writer because its length has to go in front of its bytes and is known only once it
    // is finished. Both frames name the speed field, so one pack holds two values for the same
    // element, 3.0 and then 4.5.
    for (float speed : {3.0f, 4.5f}) {
      Engine::NetWriter frame;
      frame.WritePackedUInt(kSyncField);
      header(frame, Actor::kSpeed);
      frame.WriteFloat(speed);
      w.WritePackedUInt(frame.Length());
      w.WriteBytes(frame.Bytes());
    }
  });
  Message("field-aim", 0, kSyncField, [&](Engine::NetWriter& w) {
    header(w, Actor::kAim);
    w.Write(Engine::Vector3{1, 2, 3});
  });
  Message("field-speed", 0, kSyncField, [&](Engine::NetWriter& w) {
    header(w, Actor::kSpeed);
    w.WriteFloat(12.5f);
  });
  Message("field-note", 0, kSyncField, [&](Engine::NetWriter& w) {
    header(w, Actor::kNote);
    w.WriteString("hello");
  });
  Message("field-held-item", 0, kSyncField, [&](Engine::NetWriter& w) {
    header(w, Actor::kHeld);
    CharacterNetForm::Write(w, *full.NonEquipItems()[0]);
  });
  // OnSetup does not make score a field the owner writes, as it does aim, speed, note and held, so
  // this value comes from a side that may not set it. It is well formed, which takes the input
  // past decoding to that decision.
  Message("field-score-refused", 0, kSyncField, [&](Engine::NetWriter& w) {
    header(w, Actor::kScore);
    w.WriteInt32(7);
  });
  Message("call-add", 0, kRemoteCall, [&](Engine::NetWriter& w) {
    header(w, Actor::kServerAdd);
    w.WriteInt32(5);
  });
  Message("call-say", 0, kRemoteCall, [&](Engine::NetWriter& w) {
    header(w, Actor::kServerSay);
    w.WriteString("a line");
  });
  Message("call-list", 0, kRemoteCall, [&](Engine::NetWriter& w) {
    header(w, Actor::kServerList);
    w.Write(std::vector<int32_t>{1, 2, 3});
  });
  // The vector and then the number, as ServerAim's parameters stand. Nothing in the bytes marks
  // where one argument ends, so the order here must follow that signature.
  Message("call-aim", 0, kRemoteCall, [&](Engine::NetWriter& w) {
    header(w, Actor::kServerAim);
    w.Write(Engine::Vector3{0, 1, 0});
    w.WriteFloat(0.5f);
  });
  // AllPing is registered with ToAllClients, yet this copy travels from a client to the server,
  // which covers the path of a call that the server passes on instead of running as its own.
  Message("call-ping-relayed", 0, kRemoteCall, [&](Engine::NetWriter& w) {
    header(w, Actor::kAllPing);
    w.WriteInt32(1);
  });
  // The id is registered as a response, so the payload opens with an acknowledgement header, here
  // for request 1, and the answer's own data follows it.
  Message("game-answer", 0, Fuzz::FuzzGameManager::kGameRequest, [&](Engine::NetWriter& w) {
    Engine::AckHeader{1, Engine::AckResponseCode::Success}.Serialize(w);
    w.WriteInt32(42);
  });
  // The handler reads one string of at most 1024 and then expects the end, so a byte written after
  // the text would make the message malformed.
  Message("game-text", 0, Fuzz::FuzzGameManager::kGameText, [&](Engine::NetWriter& w) { w.WriteString("hi"); });
  // 500 is neither of the two ids FuzzGameManager registers, 99 and 100; the payload is there so
  // that the receiver has bytes left over to deal with.
  Message("unknown-id", 0, 500, [&](Engine::NetWriter& w) { w.WriteInt32(1); });

  Message("welcome-again", 1, kWelcome, [&](Engine::NetWriter& w) {
    w.WriteInt64(2);
    w.WriteString("Town");
  });
  // Reuses the object id of the actor the server has already spawned instead of a new one, so the
  // client meets a spawn for an id it may know. The rotation is the identity.
  Message("spawn", 1, kSpawn, [&](Engine::NetWriter& w) {
    w.WritePackedUInt(kObject);
    w.WriteInt32(0);
    w.WritePackedLong(1);
    w.WriteUInt32(0);
    w.Write(Engine::Vector3{1, 0, 1});
    w.Write(Engine::Quaternion{0, 0, 0, 1});
    w.WritePackedUInt(0);
  });
  Message("destroy", 1, kDestroy, [&](Engine::NetWriter& w) {
    w.WritePackedUInt(kObject);
    w.WriteByte(0);
  });
  Message("owner-change", 1, kOwnerChange, [&](Engine::NetWriter& w) {
    w.WritePackedUInt(kObject);
    w.WritePackedLong(0);
  });
  Message("field-at-client", 1, kSyncField, [&](Engine::NetWriter& w) {
    header(w, Actor::kScore);
    w.WriteInt32(9);
  });
  // The list shares the Element numbering with the fields: items is declared last and has index 6.
  Message("list-at-client", 1, kSyncList, [&](Engine::NetWriter& w) {
    header(w, Actor::kItems);
    w.WriteByte(0);
    w.WriteInt32(4);
  });
  Message("call-at-client", 1, kRemoteCall, [&](Engine::NetWriter& w) {
    header(w, Actor::kTargetHello);
    w.WriteString("hello owner");
  });
  Message("object-state", 1, kObjectState, [&](Engine::NetWriter& w) {
    w.WritePackedUInt(kObject);
    w.WritePackedUInt(1);
    w.WritePackedUInt(kBehaviour);
    w.WritePackedUInt(Actor::kScore);
    w.WriteInt32(3);
  });
}

// Discovery ---------------------------------------------------------------------------------

// Direction byte (0: to the client as an answer, 1: to the server as a probe), then the datagram.
void Discovery() {
  // The direction byte means the reverse of the one Message writes: here 0 goes to the client and
  // 1 to the server. Seeds must not be moved between the two helpers without turning it round.
  const auto datagram = [](const std::string& name, int direction,
                           const std::function<void(Engine::NetWriter&)>& body) {
    Engine::NetWriter w;
    w.WriteByte(static_cast<uint8_t>(direction));
    body(w);
    Seed("discovery", name, Of(w));
  };
  // Being constexpr, it can be used in the lambdas below without a capture. The seeds with the
  // other key send 7771, so each direction has one datagram whose key matches and one whose key
  // differs.
  constexpr uint16_t kKey = 7770;  // NetworkDiscovery's default key
  datagram("answer", 0, [](Engine::NetWriter& w) {
    w.WriteUInt16(kKey);
    w.WriteString(R"({"id":"c1","characterName":"Ann","level":3})");
  });
  datagram("answer-empty", 0, [](Engine::NetWriter& w) {
    w.WriteUInt16(kKey);
    w.WriteString("");
  });
  datagram("answer-other-key", 0, [](Engine::NetWriter& w) {
    w.WriteUInt16(kKey + 1);
    w.WriteString("elsewhere");
  });
  datagram("probe", 1, [](Engine::NetWriter& w) { w.WriteUInt16(kKey); });
  datagram("probe-other-key", 1, [](Engine::NetWriter& w) { w.WriteUInt16(kKey + 1); });
}

// LAN session ---------------------------------------------------------------------------------

// Kind byte (0: a host's discovery answer text, 1: a client's ready record), then the bytes.
void LanSession() {
  Engine::World world;
  Engine::World::Scope scope(world);
  Fuzz::RegisterFuzzItems();
  const auto seed = [](const std::string& name, int kind, const Bytes& body) {
    // The braces make one byte with the value of kind. Parentheses would make kind zero bytes
    // instead: none for 0 and a single 0 for 1, so both kinds would lose their mark.
    Bytes bytes{static_cast<uint8_t>(kind)};
    bytes.insert(bytes.end(), body.begin(), body.end());
    Seed("lan_session", name, bytes);
  };
  const auto text = [](const std::string& t) { return Bytes(t.begin(), t.end()); };
  seed("answer", 0, text(R"({"id":"c1","characterName":"Ann","level":3})"));
  seed("answer-extra-member", 0, text(R"({"id":"c1","characterName":"Ann","level":3,"map":"Meadow"})"));
  // Valid JSON with the right members, but 40000 is past 32767, the largest 16-bit signed number.
  // The seeds around it vary one thing each: a member too many, and an array where an object
  // belongs.
  seed("answer-level-too-big", 0, text(R"({"id":"c1","characterName":"Ann","level":40000})"));
  seed("answer-not-object", 0, text(R"(["c1","Ann",3])"));
  PlayerCharacterData record;
  FillCharacter(record, "Alpha", "id000001");
  Engine::NetWriter w;
  PlayerCharacterDataNetForm::SerializeCharacterData(record, w);
  // The same character form as the ready message of the net target, but without direction or
  // message id, since the kind byte takes their place.
  seed("ready-record", 1, Of(w));
}

// Character forms ---------------------------------------------------------------------------

// Form byte (as the character_net target numbers them), then the form.
void CharacterForms() {
  Engine::World world;
  Engine::World::Scope scope(world);
  Fuzz::RegisterFuzzItems();
  PlayerCharacterData full;
  FillCharacter(full, "Alpha", "id000001");
  // The number selects the reader in the target, so it has to stay in step with the numbering
  // there; a seed with the wrong number is still written, but is decoded as some other form.
  const auto form = [](const std::string& name, int which, const std::function<void(Engine::NetWriter&)>& body) {
    Engine::NetWriter w;
    w.WriteByte(static_cast<uint8_t>(which));
    body(w);
    Seed("character_net", name, Of(w));
  };
  // This and the lines down to the quest take the first element of a list, so FillCharacter must
  // put at least one entry in each of them.
  form("attribute", 0, [&](Engine::NetWriter& w) { CharacterNetForm::Write(w, *full.Attributes()[0]); });
  form("buff", 1, [&](Engine::NetWriter& w) { CharacterNetForm::Write(w, *full.Buffs()[0]); });
  form("skill", 2, [&](Engine::NetWriter& w) { CharacterNetForm::Write(w, *full.Skills()[0]); });
  form("skill-usage", 3, [&](Engine::NetWriter& w) { CharacterNetForm::Write(w, *full.SkillUsages()[0]); });
  form("summon", 4, [&](Engine::NetWriter& w) { CharacterNetForm::Write(w, *full.Summons()[0]); });
  form("hotkey", 5, [&](Engine::NetWriter& w) { CharacterNetForm::Write(w, *full.Hotkeys()[0]); });
  form("quest", 6, [&](Engine::NetWriter& w) { CharacterNetForm::Write(w, *full.Quests()[0]); });
  const int32_t kinds[] = {21, 22, 23, 24, 25};  // weapon, armor, pet, potion, gem
  for (int32_t dataId : kinds) {
    // A copy, so giving it the five ids in turn leaves the character as it was for the full form
    // further down. Each id is written twice, with and without the owner's view, which makes ten
    // seeds, all of form 7.
    CharacterItem item = *full.NonEquipItems()[0];
    item.dataId = dataId;
    form("item-" + std::to_string(dataId), 7, [&](Engine::NetWriter& w) { CharacterNetForm::Write(w, item); });
    form("item-" + std::to_string(dataId) + "-not-owner", 7,
         [&](Engine::NetWriter& w) { CharacterNetForm::Write(w, item, false); });
  }
  form("weapons", 8, [&](Engine::NetWriter& w) { CharacterNetForm::Write(w, *full.EquipWeapons()); });
  form("character-full", 9, [&](Engine::NetWriter& w) { PlayerCharacterDataNetForm::SerializeCharacterData(full, w); });
  form("character-new", 9,
       [&](Engine::NetWriter& w) { PlayerCharacterDataNetForm::SerializeCharacterData(PlayerCharacterData(), w); });
}

// Car state mirror ----------------------------------------------------------------------------

// Every synced field's state in order, as a driven car's owner writes it.
void CarMirror() {
  Engine::test::VehicleTestWorld track;
  Engine::GameObject* car = TestSupport::MakeMirroredCar(track.world);
  auto* controller = car->GetComponent<Engine::VehicleController>();
  controller->externalController = true;
  controller->StartEngine(true);
  controller->inputs.throttle = 1;
  controller->inputs.steer = 0.3f;
  auto* mirror = car->GetComponent<GameAssets::Scripts::Vehicles::NetworkVehicle>();
  // Writes the elements one after another with no index, direction or length between them, so a
  // reader has to take them in the same SyncElements order. Adding or reordering a synced field
  // shifts everything after it and calls for new seeds.
  const auto state = [&](const std::string& name) {
    Engine::NetWriter w;
    for (const Engine::SyncElement* e : mirror->SyncElements()) e->WriteState(w);
    Seed("car_mirror", name, Of(w));
  };
  // The state helper writes what the fields hold at that moment, so SetValues comes before each
  // use to bring them up to the car. This first state is taken before time has run, although the
  // throttle is already set; the second follows two seconds of driving, so the two differ.
  mirror->SetValues();
  state("parked");
  track.Seconds(2);
  mirror->SetValues();
  state("driving");
}

}  // namespace

namespace {

// Game-layer messages as the server and the client write them, and the social group forms.
void GameMessages() {
  using namespace Varkendel;
  // The record is taken by value with a deduced type, so any message with a Serialize works here
  // and needs no common base. The body runs inside Message, while that copy is still alive.
  const auto send = [](const std::string& name, int direction, uint16_t id, auto record) {
    Message(
        name, direction, id, [&](Engine::NetWriter& w) { record.Serialize(w); }, "game_message");
  };
  SocialCharacterData ann{"c1", "Ann", 11, 3, 40, 50, 10, 20};
  send("notice", 1, MsgTypes::GameMessage, GameMessageRecord{GameMessage::Type::CannotAccessStorage});
  // A warp has no payload: the frame ends right after the id.
  Message(
      "warp", 1, MsgTypes::Warp, [](Engine::NetWriter&) {}, "game_message");
  ChatMessage chat;
  chat.channel = ChatChannel::Party;
  chat.message = "hello";
  chat.sender = "Ann";
  chat.channelId = 5;
  // One chat record is sent both ways, so the two seeds differ in the direction byte alone and
  // reach the client's handler and the server's.
  send("chat-to-client", 1, MsgTypes::Chat, chat);
  send("chat-to-server", 0, MsgTypes::Chat, chat);
  RequestCashShopBuyMessage buy;
  buy.ackId = 1;
  buy.dataId = 9;
  send("cash-shop-buy-request", 0, MsgTypes::CashShopBuy, buy);
  ResponseCashShopInfoMessage info;
  info.ackId = 1;
  info.responseCode = Engine::AckResponseCode::Success;
  info.cash = 50;
  info.cashShopItemIds = {1, 2};
  send("cash-shop-info-answer", 1, MsgTypes::CashShopInfo, info);
  UpdateSocialMemberMessage member;
  member.type = UpdateSocialMemberMessage::UpdateType::Add;
  member.id = 4;
  member.isOnline = true;
  member.data = ann;
  // Party and guild members travel in the same record, so the message id is all that tells the two
  // seeds apart.
  send("party-member-add", 1, MsgTypes::UpdatePartyMember, member);
  send("guild-member-add", 1, MsgTypes::UpdateGuildMember, member);
  UpdatePartyMessage party;
  party.id = 4;
  party.characterId = "c1";
  send("party-create", 1, MsgTypes::UpdateParty, party);
  // One seed for each update type from 0 to 9, named guild-0 to guild-9. The same members are
  // filled whatever the type, so each one has a value for whatever its type writes. A type
  // numbered above 9 would need the bound raised to get a seed.
  for (uint8_t type = 0; type <= 9; ++type) {
    UpdateGuildMessage guild;
    guild.type = static_cast<UpdateGuildMessage::UpdateType>(type);
    guild.id = 4;
    guild.guildName = "Gn";
    guild.characterId = "c1";
    guild.roleName = "R";
    guild.level = 2;
    send("guild-" + std::to_string(type), 1, MsgTypes::UpdateGuild, guild);
  }
  send("map", 1, MsgTypes::UpdateMapInfo, UpdateMapInfoMessage{"Town"});
  UpdateSocialMembersMessage found;
  found.members = {ann, ann};
  // The list holds copies, so the new id gives two distinct members, c1 and c2, while ann keeps c1
  // for the group and party forms below.
  found.members[1].id = "c2";
  send("found", 1, MsgTypes::UpdateFoundCharacters, found);
  send("friends", 1, MsgTypes::UpdateFriends, found);
  send("online-question", 0, MsgTypes::NotifyOnlineCharacter, NotifyOnlineCharacterMessage{"c1"});
  send("online-answer", 1, MsgTypes::NotifyOnlineCharacter, NotifyOnlineCharacterMessage{"c1"});
  send("exp", 1, MsgTypes::NotifyRewardExp, NotifyRewardAmountMessage{300});
  send("gold", 1, MsgTypes::NotifyRewardGold, NotifyRewardAmountMessage{20});
  send("item", 1, MsgTypes::NotifyRewardItem, NotifyRewardItemMessage{21, 4});

  // The group is taken by reference, so a party or guild arrives whole and not cut down to its
  // base part. The kind byte must match what is passed, because the reader has only that to choose
  // among the three forms.
  const auto form = [](const std::string& name, uint8_t kind, const SocialGroupData& group) {
    Engine::NetWriter w;
    w.WriteByte(kind);
    group.Serialize(w);
    Seed("social_form", name, Of(w));
  };
  SocialGroupData friends(1);
  friends.AddMember(ann);
  form("group", 0, friends);
  PartyData partyData(3, true, false, "c1");
  partyData.AddMember(ann);
  form("party", 1, partyData);
  GuildData guildData(4, "Gn", "c1");
  guildData.AddMember(SocialCharacterData{"c2", "Bo", 1, 1, 0, 0, 0, 0}, 2);
  guildData.guildMessage = "hi";
  form("guild", 2, guildData);
}

// The multi-server messages: the id byte, then the payload as the project's writers make it.
void MmoMessages() {
  using namespace Varkendel::MMO;
  // There is no direction byte here, and the id takes one plain byte instead of the packed form,
  // so an id must be below 256 to survive: 24 stays 24, but 300 would become 44.
  const auto seed = [](const std::string& name, uint16_t id, const auto& message) {
    Engine::NetWriter w;
    w.WriteByte(static_cast<uint8_t>(id));
    message.Serialize(w);
    Seed("mmo_message", name, Of(w));
  };
  seed("relayed-whisper", MMOMessageTypes::Chat,
       Varkendel::ChatMessage{Varkendel::ChatChannel::Whisper, "see you at the harbour", "Ann", "Cy", 0});
  RequestAppServerRegisterMessage registration;
  registration.peerInfo = {0, CentralServerPeerType::MapServer, "127.0.0.1", 8000, "Meadow"};
  seed("register", MMOMessageTypes::RequestAppServerRegister, registration);
  ResponseAppServerAddressMessage address;
  address.peerInfo = {0, CentralServerPeerType::Chat, "127.0.0.1", 6001, ""};
  seed("address-answer", MMOMessageTypes::ResponseAppServerAddress, address);
  RequestUserLoginMessage login;
  login.username = "ann";
  login.password = "secret";
  seed("login", MMOMessageTypes::RequestUserLogin, login);
  ResponseUserLoginMessage loggedIn;
  loggedIn.responseCode = Engine::AckResponseCode::Success;
  loggedIn.userId = "u1";
  loggedIn.accessToken = "token";
  seed("login-answer", MMOMessageTypes::ResponseUserLogin, loggedIn);
  ResponseValidateAccessTokenMessage validated;
  validated.userId = "u1";
  seed("validate-answer", MMOMessageTypes::ResponseValidateAccessToken, validated);
  RequestCreateCharacterMessage create;
  create.characterName = "Hero";
  create.entityId = 3;
  create.dataId = 4;
  create.extra = {1, 2, 3};
  seed("create", MMOMessageTypes::RequestCreateCharacter, create);
  // Set up here, ahead of the first filled character, and kept to the end of the function, so the
  // messages that hold the character are also written while this world is current.
  Engine::World world;
  Engine::World::Scope scope(world);
  Fuzz::RegisterFuzzItems();
  // The list, the map server's answer and the save request below all refer to this one record, so
  // a change made to it between them would show in the later seeds.
  auto full = std::make_shared<PlayerCharacterData>();
  FillCharacter(*full, "Alpha", "id000001");
  ResponseCharactersMessage list;
  list.characters.push_back(full);
  seed("characters", MMOMessageTypes::ResponseCharacters, list);
  seed("no-characters", MMOMessageTypes::ResponseCharacters, ResponseCharactersMessage{});
  ResponseSelectCharacterMessage selected;
  selected.sceneName = "Meadow";
  selected.networkAddress = "127.0.0.1";
  selected.networkPort = 8000;
  seed("select-answer", MMOMessageTypes::ResponseSelectCharacter, selected);
  RequestValidateMapPlayerMessage check;
  check.userId = "u1";
  check.accessToken = "token";
  check.characterId = "id000001";
  check.mapId = "Meadow";
  seed("map-player-check", MMOMessageTypes::RequestValidateMapPlayer, check);
  ResponseValidateMapPlayerMessage confirmed;
  confirmed.character = full;
  seed("map-player-answer", MMOMessageTypes::ResponseValidateMapPlayer, confirmed);
  RequestSaveMapCharacterMessage save;
  save.character = full;
  seed("map-character-save", MMOMessageTypes::RequestSaveMapCharacter, save);
  seed("map-character-saved", MMOMessageTypes::ResponseSaveMapCharacter, ResponseSaveMapCharacterMessage{});
  RequestSpawnMapMessage spawn;
  spawn.mapId = "Meadow";
  spawn.instanceWarpOverrideRotation = true;
  seed("spawn-map", MMOMessageTypes::RequestSpawnMap, spawn);
  UpdateUserCharacterMessage online;
  online.type = UpdateUserCharacterMessage::UpdateType::Online;
  online.data = {"c1", "u1", "Hero", 4, 7, 2, 3, 10, 20, 30, 40};
  seed("user-online", MMOMessageTypes::UpdateMapUser, online);
  seed("warp", 24, MMOWarpMessage{"127.0.0.1", 8002});
  ResponseChatTicketMessage ticket;
  ticket.ticket = "0a1b2c3d";
  seed("chat-ticket-answer", MMOMessageTypes::ResponseChatTicket, ticket);
  RequestChatLinkMessage link;
  // The same ticket as in the answer above, so the two seeds form a matching pair.
  link.ticket = ticket.ticket;
  seed("chat-link", MMOMessageTypes::RequestChatLink, link);
  ResponseCheckChatTicketMessage checked;
  checked.mapServer = {0, CentralServerPeerType::MapServer, "127.0.0.1", 8000, "Meadow"};
  seed("chat-ticket-check-answer", MMOMessageTypes::ResponseCheckChatTicket, checked);
  // Has a target of its own and no id byte, which is why it goes past the helper above and
  // straight to Seed.
  Engine::NetWriter identity;
  MapLoginIdentity{"u1", "token", "c1"}.Serialize(identity);
  Seed("map_login_identity", "identity", Of(identity));
}

}  // namespace

// The cash shop's requests from the client and answers from the server, as the game writes them.
// The target's one offer is "FuzzOffer"; answers carry acknowledgement id 1 (the target puts the
// waiting request's id in its place).
void CashShop() {
  using namespace Varkendel;
  // Taken as a reference to the common base: by value it would be cut down to the base, and the
  // members of the actual request or answer would be lost.
  const auto send = [](const std::string& name, int direction, uint16_t id, const BaseAckMessage& record) {
    Message(
        name, direction, id, [&](Engine::NetWriter& w) { record.Serialize(w); }, "cash_shop");
  };
  // Made from the name and not written as a number, so it agrees with the id of the target's offer
  // of that name. 77 stands for an offer the target does not have; the info answer lists both, one
  // that can be found and one that cannot.
  const int32_t offer = BaseGameData::MakeDataId("FuzzOffer");
  send("info-request", 0, MsgTypes::CashShopInfo, RequestCashShopInfoMessage{});
  RequestCashShopBuyMessage buy;
  buy.ackId = 1;
  buy.dataId = offer;
  send("buy-request", 0, MsgTypes::CashShopBuy, buy);
  buy.dataId = 77;
  send("buy-request-unknown-offer", 0, MsgTypes::CashShopBuy, buy);
  ResponseCashShopInfoMessage info;
  info.ackId = 1;
  info.responseCode = Engine::AckResponseCode::Success;
  info.cash = 100;
  info.cashShopItemIds = {offer, 77};
  send("info-answer", 1, MsgTypes::CashShopInfo, info);
  // Reuses the successful answer, so the cash and the offers are still set and only the code and
  // the reason change. The refused purchase below is made the same way.
  info.responseCode = Engine::AckResponseCode::Error;
  info.error = ResponseCashShopInfoMessage::Error::UserNotFound;
  send("info-answer-refused", 1, MsgTypes::CashShopInfo, info);
  ResponseCashShopBuyMessage bought;
  bought.ackId = 1;
  bought.responseCode = Engine::AckResponseCode::Success;
  bought.dataId = offer;
  bought.cash = 60;
  send("buy-answer", 1, MsgTypes::CashShopBuy, bought);
  bought.responseCode = Engine::AckResponseCode::Error;
  bought.error = ResponseCashShopBuyMessage::Error::NotEnoughCash;
  send("buy-answer-refused", 1, MsgTypes::CashShopBuy, bought);
}

// Item drop records: a placeholder whose data id takes the two-byte form, a spot with a negative
// level and an amount of two bytes, and an amount of three.
void ItemDrops() {
  const auto seed = [](const std::string& name, const Varkendel::ItemDropData& data) {
    Engine::NetWriter w;
    data.Serialize(w);
    Seed("item_drop_data", name, Of(w));
  };
  // The values run placeholder flag, data id, level, amount. Each seed pushes one or two of them
  // out of the smallest form: the id 1000 here, the level -1 and the amount 300 next, the amount
  // 20000 last.
  seed("placeholder-two-byte-id", {true, 1000, 1, 3});
  seed("spot-negative-level", {false, 120, -1, 300});
  seed("three-byte-amount", {true, 1, 1, 20000});
}

// A trade's offers: none, one stack of an item, and two slots with a weapon and a potion.
void DealingItems() {
  Engine::World world;
  Engine::World::Scope scope(world);
  Fuzz::RegisterFuzzItems();
  const auto seed = [](const std::string& name, const Varkendel::DealingCharacterItems& offers) {
    Engine::NetWriter w;
    offers.Serialize(w);
    Seed("dealing_items", name, Of(w));
  };
  const auto offer = [](int32_t slot, int32_t dataId, int16_t amount) {
    Varkendel::DealingCharacterItem entry;
    entry.nonEquipIndex = slot;
    entry.characterItem = CharacterItem::Create(dataId, 1, amount);
    return entry;
  };
  seed("none", {});
  seed("one-stack", {{offer(0, 24, 5)}});
  // Slot 3 comes before slot 0, so the offers are not in the order of the slots, and the two items
  // are of different kinds.
  seed("weapon-and-potion", {{offer(3, 21, 1), offer(0, 24, 2)}});
}

// Runs of the player's remote calls as the player-call target reads them, each argument written
// by its own network form: gold in and out of the bank and the guild, a trade with Hero carried to
// its end and one left locked, a party and a guild, stacks moved, split, dropped and dismantled,
// points spent, and forged indexes and amounts.
void PlayerCalls() {
  // Starts the same session the target runs, to learn from it the call indexes and object ids the
  // seeds need. The ids written here fit at replay because both sides go through the same Start,
  // with Hero hosting and Ann joining after.
  Fuzz::PlayerCallsSession session;
  if (!session.Start()) throw std::runtime_error("the player-call session did not start");
  // The calls are looked up on Ann's entity as her own client has it, so her client's world is the
  // current one, not the host's.
  Engine::World::Scope scope(session.ann->world);
  const Engine::RemoteCalls& calls = session.annOnClient->Calls();
  const uint32_t hero = session.hero->ObjectId();
  const uint32_t ann = session.annOnClient->ObjectId();
  struct Call {
    std::string name;
    std::function<void(Engine::NetWriter&)> args;
  };
  const auto none = [](Engine::NetWriter&) {};
  // Keeps copies of the arguments and writes them left to right, each by the serializer of its
  // exact type. That is why the literals below spell their types: a plain 7 would be written as an
  // int where the call expects an int16_t, and the arguments after it would be read from the wrong
  // place.
  const auto of = [](auto... values) {
    return [=](Engine::NetWriter& w) { (Engine::NetSerializer<decltype(values)>::Write(w, values), ...); };
  };
  const auto seed = [&](const std::string& name, const std::vector<Call>& run) {
    Bytes bytes;
    for (const Call& call : run) {
      uint32_t index = 0;
      // Looks the call up by name, so reordering the registrations only calls for writing the
      // seeds again, while a renamed or removed call stops the writer with its name.
      if (!calls.Find(call.name, &index)) throw std::runtime_error("the player has no remote call " + call.name);
      Engine::NetWriter w;
      call.args(w);
      // The layout ReadPlayerCalls takes apart: index, length, arguments. A call without arguments
      // is two bytes, its index and 0. Both numbers must fit in a byte, so arguments may take at
      // most 255, and a run longer than 16 calls would be cut off by the reader; the longest here
      // has five.
      bytes.push_back(static_cast<uint8_t>(index));
      bytes.push_back(static_cast<uint8_t>(w.Length()));
      bytes.insert(bytes.end(), w.Data(), w.Data() + w.Length());
    }
    Seed("player_calls", name, bytes);
  };
  const int32_t kMax = std::numeric_limits<int32_t>::max();
  // Each player starts with 500 gold carried and 200 banked, so both amounts are covered. The next
  // seed asks for 2147483647, far more than there is, and for a negative withdrawal, which must
  // not turn into a gift.
  seed("bank-deposit-withdraw", {{"ServerDepositGold", of(int32_t{150})}, {"ServerWithdrawGold", of(int32_t{20})}});
  seed("bank-past-its-range", {{"ServerDepositGold", of(kMax)}, {"ServerWithdrawGold", of(int32_t{-5})}});
  // Withdraws 300 after putting in 100, so the last call asks for more than the run has given the
  // guild.
  seed("guild-gold", {{"ServerCreateGuild", of(std::string("Harbour"))},
                      {"ServerDepositGuildGold", of(int32_t{100})},
                      {"ServerWithdrawGuildGold", of(int32_t{300})}});
  // The session gives each player two stacks of ore, 7 and then 20, so slot 0 with amount 7 offers
  // the whole first stack, and 120 gold is within the 500 carried.
  seed("trade-to-the-end", {{"ServerSendDealingRequest", of(hero)},
                            {"ServerSetDealingItem", of(int16_t{0}, int16_t{7})},
                            {"ServerSetDealingGold", of(int32_t{120})},
                            {"ServerLockDealing", none},
                            {"ServerConfirmDealing", none}});
  // Ann sends the request to her own object id and then offers below zero, both in gold and in an
  // amount from the stack of 20.
  seed("trade-with-itself", {{"ServerSendDealingRequest", of(ann)},
                             {"ServerAcceptDealingRequest", none},
                             {"ServerSetDealingGold", of(int32_t{-1})},
                             {"ServerSetDealingItem", of(int16_t{1}, int16_t{-20})}});
  seed("party", {{"ServerCreateParty", of(true, true)},
                 {"ServerSendPartyInvitation", of(hero)},
                 {"ServerPartySetting", of(false, true)},
                 {"ServerKickFromParty", of(std::string("hero-1"))},
                 {"ServerLeaveParty", none}});
  // Begins with slots 0 and 1, the two stacks of ore, so later calls act on what the earlier ones
  // left. The last list names slot 0 twice and adds -1, a repeated and an impossible index in one
  // call.
  seed("stacks", {{"ServerSwapOrMergeItem", of(int16_t{0}, int16_t{1})},
                  {"ServerDropItem", of(int16_t{1}, int16_t{3})},
                  {"ServerPickupNearbyItems", none},
                  {"ServerDismantleItem", of(int16_t{0}, int16_t{2})},
                  {"ServerDismantleItems", of(std::vector<int16_t>{0, 0, 1, -1})}});
  // With two stacks in the bag, -1, 300 and 32767 lie outside it; the sale names a real slot but a
  // negative amount.
  seed("forged-indexes", {{"ServerSwapOrMergeItem", of(int16_t{-1}, int16_t{300})},
                          {"ServerUseItem", of(int16_t{32767})},
                          {"ServerSellItem", of(int16_t{0}, int16_t{-7})},
                          {"ServerMoveItemToStorage", of(int16_t{0}, int16_t{7}, int16_t{0})}});
  // There are 3 stat points and 2 skill points to spend, so one of each is covered. The target
  // adds spent points back in as attribute amounts and skill levels, so an honest spend does not
  // count as a gain.
  seed("points", {{"ServerAddAttribute", of(int32_t{1})}, {"ServerAddSkill", of(int32_t{1})}, {"ServerRespawn", none}});
  // The vehicle call is given Hero's object id, a live object that is a player and not a vehicle.
  seed("movement", {{"ServerSetMovement", of(int32_t{511})},
                    {"ServerUpdateDirection2D", of(uint8_t{0x7F}, uint8_t{0x80})},
                    {"ServerEnterVehicle", of(hero)},
                    {"ServerExitVehicle", none}});
  // The 200 characters and the string's own length have to fit in the one-byte argument length, so
  // this text has little room to grow before its call would be cut wrongly.
  seed("chat-of-names", {{"ServerFindCharacters", of(std::string("Hero"))},
                         {"ServerSetGuildMessage", of(std::string(200, 'x'))},
                         {"ServerAssignHotkey", of(std::string("H1"), uint8_t{1}, std::string("ore"))}});
}

// Exits with 2 for a wrong command line, 1 when a generator throws and 0 when all have run. The
// exception ends the whole run: seeds already written stay on disk and the generators after it do
// not run.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <corpus folder> <content folder>\n", argv[0]);
    return 2;
  }
  try {
    Fuzz::QuietLog();
    gOut = argv[1];
    // Each generator that needs a world makes its own and drops it on return, so they share only
    // the output folder and the count and do not depend on each other's order.
    SaveStreams();
    SaveFiles();
    Content(argv[2]);
    NetMessages();
    EntityMessages();
    Discovery();
    CharacterForms();
    CarMirror();
    GameMessages();
    LanSession();
    ItemDrops();
    DealingItems();
    CashShop();
    PlayerCalls();
    MmoMessages();
    std::printf("seed writer: %zu seeds in %s\n", gCount, gOut.string().c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "seed writer: %s\n", e.what());
    return 1;
  }
  return 0;
}
