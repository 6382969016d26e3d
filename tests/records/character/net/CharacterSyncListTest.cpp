/*
 * Checks how a character's replicated lists travel, first by hand and then over real connections.
 * The first group feeds operation bytes straight into a list, or writes a list's state for a
 * chosen receiver, and looks at the result. The second group runs a host and two clients in
 * separate worlds, steps them together until a condition holds, and compares what each client has.
 * Both groups pin two rules: a timer update leaves the rest of an element alone, and item ids and
 * locks reach only the owning connection.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "definitions/character/net/SyncListCharacterItems.h"
#include "definitions/character/net/SyncListCharacterRecords.h"
#include "definitions/character/net/SyncListCharacterTimers.h"
#include "engine/net/DecodeError.h"
#include "engine/net/NetGameManager.h"
#include "engine/net/NetworkBehaviour.h"
#include "engine/net/NetworkIdentity.h"
#include "records/character/net/CharacterNetTestSupport.h"

namespace CharacterNetTesting {
namespace {

using Engine::NetReader;
using Engine::NetWriter;
using B = std::vector<uint8_t>;

// The replicated lists a live character keeps, on one networked object.
class CharacterLists : public Engine::NetworkBehaviour {
 public:
  // Each element is handed the behaviour that holds it. Host and clients all build this same
  // class, so the elements are declared in the same order on both ends of a connection.
  SyncListCharacterAttribute attributes{this};
  SyncListCharacterSkill skills{this};
  SyncListCharacterBuff buffs{this};
  SyncListCharacterSkillUsage skillUsages{this};
  SyncListCharacterSummon summons{this};
  SyncListCharacterItem nonEquipItems{this};
  SyncListEquipWeapons weaponSets{this};
  SyncListCharacterHotkey hotkeys{this};
  SyncListCharacterQuest quests{this};
  SyncFieldEquipWeapons weaponSet{this};
};

// Exposes the set-or-mark-changed value form of the buff list.
class BuffListProbe : public SyncListCharacterBuff {
 public:
  using SyncListCharacterBuff::SyncListCharacterBuff;
  // Returns the value bytes alone, without the operation byte or the index that precede them in a
  // message. The element at `index` must exist.
  B ValueForSet(int32_t index) const {
    NetWriter w;
    SerializeValueForSetOrDirty(w, index, (*this)[static_cast<size_t>(index)]);
    return Bytes(w);
  }
};

// CharacterLists holds the plain buff list, so the probe needs a behaviour of its own to belong
// to.
class BuffProbeOwner : public Engine::NetworkBehaviour {
 public:
  BuffListProbe buffs{this};
};

// ---- without a network: the list forms themselves -----------------------------------------------

using CharacterSyncListForms = CharacterNetTest;

TEST_F(CharacterSyncListForms, BuffTimerUpdateIsTheFloatAlone) {
  auto* go = Engine::GameObject::Create(world, "Server");
  auto* server = go->AddComponent<BuffProbeOwner>();
  auto buff = CharacterBuff::Create(BuffType::SkillBuff, 100, 3);
  buff->buffRemainsDuration = 10;
  server->buffs.Add(buff);
  buff->buffRemainsDuration = 9.5f;
  // The list was given this same shared record, so the new duration is already in the object when
  // Set is called.
  server->buffs.Set(0, buff);
  const B value = server->buffs.ValueForSet(0);
  // 9.5f has the bits 0x41180000, which are written lowest byte first.
  EXPECT_EQ(value, (B{0x00, 0x00, 0x18, 0x41}));  // 9.5f: four bytes, nothing else

  // A receiver that holds the buff from its add takes only the timer.
  auto* client = Engine::GameObject::Create(world, "Client")->AddComponent<CharacterLists>();
  NetWriter add;
  // A hand-built add is the operation byte followed by the whole record, with no index.
  add.WriteByte(static_cast<uint8_t>(Engine::SyncListOp::Add));
  CharacterNetForm::Write(add, *CharacterBuff::Create(BuffType::PotionBuff, 7, 2));
  NetReader ra(add.Bytes());
  client->buffs.ReadOperation(ra);
  // Kept so that the checks below can tell an update of this element from its replacement by a new
  // one.
  const CharacterBuff* held = client->buffs[0].get();
  // A set is the operation byte, the index (0 fits one byte) and then the value, here the four
  // timer bytes taken from the server side.
  B set = {static_cast<uint8_t>(Engine::SyncListOp::Set), 0x00};
  set.insert(set.end(), value.begin(), value.end());
  NetReader rs(set);
  client->buffs.ReadOperation(rs);
  EXPECT_TRUE(rs.AtEnd());
  ASSERT_EQ(client->buffs.Count(), 1u);
  EXPECT_EQ(client->buffs[0].get(), held);  // the same element, updated in place
  EXPECT_EQ(held->type, BuffType::PotionBuff);
  EXPECT_EQ(held->dataId, 7);
  EXPECT_EQ(held->level, 2);
  EXPECT_EQ(held->buffRemainsDuration, 9.5f);

  // A set for an index the receiver does not hold fails that message only.
  const B beyond = {static_cast<uint8_t>(Engine::SyncListOp::Set), 0x03, 0, 0, 0, 0};
  // The list holds one element and the message names index 3. Its four value bytes are complete,
  // so it is the index that gets refused, not a short message.
  NetReader rb(beyond);
  EXPECT_THROW(client->buffs.ReadOperation(rb), Engine::DecodeError);
}

// Applies timer updates to elements the client already holds, then checks that type, data id and
// level kept the values from the add.
TEST_F(CharacterSyncListForms, CoolDownAndSummonUpdatesCarryOnlyTheirTimers) {
  auto* client = Engine::GameObject::Create(world, "Client")->AddComponent<CharacterLists>();
  auto usage = CharacterSkillUsage::Create(SkillUsageType::GuildSkill, 301);
  auto summon = CharacterSummon::Create(SummonType::Skill, 401);
  summon->level = 4;
  NetWriter adds;
  adds.WriteByte(static_cast<uint8_t>(Engine::SyncListOp::Add));
  CharacterNetForm::Write(adds, *usage);
  NetReader ru(adds.Bytes());
  client->skillUsages.ReadOperation(ru);
  // The first add has been read by now, so the writer can be reused. Without the reset the second
  // message would begin with the old usage bytes.
  adds.Reset();
  adds.WriteByte(static_cast<uint8_t>(Engine::SyncListOp::Add));
  CharacterNetForm::Write(adds, *summon);
  NetReader rm(adds.Bytes());
  client->summons.ReadOperation(rm);

  const B usageSet = {static_cast<uint8_t>(Engine::SyncListOp::Dirty), 0x00, 0x00, 0x00, 0x40, 0x40};  // 3.0f
  NetReader rus(usageSet);
  // A Dirty operation is read like a Set here: index 0, then 0x40400000 as the new cooldown.
  client->skillUsages.ReadOperation(rus);
  EXPECT_EQ(client->skillUsages[0]->coolDownRemainsDuration, 3.0f);
  EXPECT_EQ(client->skillUsages[0]->type, SkillUsageType::GuildSkill);
  EXPECT_EQ(client->skillUsages[0]->dataId, 301);

  // Summon: the timer, then the object id (packed): five to nine bytes.
  const B summonSet = {static_cast<uint8_t>(Engine::SyncListOp::Set), 0x00, 0x00, 0x00, 0xF0, 0x41, 0xF1, 0x02};
  // After the operation and the index come 0x41F00000, which is 30.0f, and the packed id F1 02. A
  // first byte of 0xF1 means 240 plus the next byte, so the id is 242.
  NetReader rss(summonSet);
  client->summons.ReadOperation(rss);
  EXPECT_TRUE(rss.AtEnd());
  EXPECT_EQ(client->summons[0]->summonRemainsDuration, 30.0f);
  EXPECT_EQ(client->summons[0]->objectId, 242u);
  EXPECT_EQ(client->summons[0]->level, 4);
}

// Writes the same inventory once for its owner and once for another connection, then reads each
// result into a fresh client.
TEST_F(CharacterSyncListForms, InventoryStateIsWrittenForEachReceiver) {
  auto* server = Engine::GameObject::Create(world, "Server")->AddComponent<CharacterLists>();
  auto sword1 = MakeItem("swordId1", sword, 3, 1);
  sword1->lockRemainsDuration = 4;
  sword1->durability = 80;
  sword1->ammo = 12;
  server->nonEquipItems.Add(sword1);
  server->nonEquipItems.Add(MakeItem("potionId", potion, 1, 5));
  // The list announces that its bytes depend on the receiver, so one written copy must not be
  // shared between connections.
  EXPECT_TRUE(server->nonEquipItems.perReceiverWrite);

  const Engine::ConnectionId ownerConnection = 3;
  for (const Engine::ConnectionId to : {ownerConnection, Engine::ConnectionId{4}}) {
    SCOPED_TRACE(to);
    NetWriter w;
    // The first argument is the receiver and the second the owner. The owner's form is written
    // when they match, as on the first pass with 3 and 3; the second pass has 4 and 3.
    w.SetTarget(to, ownerConnection);
    server->nonEquipItems.WriteState(w);
    auto* client = Engine::GameObject::Create(world, "Client")->AddComponent<CharacterLists>();
    NetReader r(w.Bytes());
    client->nonEquipItems.ReadState(r, true);
    // The reader is built from the bytes alone and never told who the receiver is, so both forms
    // have to be readable to their end without that knowledge.
    EXPECT_TRUE(r.AtEnd());
    ASSERT_EQ(client->nonEquipItems.Count(), 2u);
    const CharacterItem& got = *client->nonEquipItems[0];
    const bool owner = to == ownerConnection;
    // Id, lock time and durability are blanked for the other connection, while ammo, data id,
    // level and amount arrive in both passes.
    EXPECT_EQ(got.id, owner ? "swordId1" : "");
    EXPECT_EQ(got.lockRemainsDuration, owner ? 4.0f : 0.0f);
    EXPECT_EQ(got.durability, owner ? 80.0f : 0.0f);
    EXPECT_EQ(got.ammo, 12);
    EXPECT_EQ(got.dataId, sword);
    EXPECT_EQ(got.level, 3);
    EXPECT_EQ(client->nonEquipItems[1]->amount, 5);
  }
}

// Feeds 2000 random messages to five lists. A DecodeError is an accepted outcome; any other
// exception leaves the loop and fails the test. The lists are not cleared between rounds, so later
// messages meet whatever earlier ones left behind.
TEST_F(CharacterSyncListForms, MalformedListOperationsFailAsDecodeErrorsOnly) {
  auto* client = Engine::GameObject::Create(world, "Client")->AddComponent<CharacterLists>();
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> byte(0, 255);
  int refused = 0;
  for (int i = 0; i < 2000; ++i) {
    // Lengths run from 1 to 24 and the list is picked by i % 5. As 24 and 5 share no factor, each
    // pairing of length and list comes up within 120 rounds.
    B bytes(static_cast<size_t>(1 + i % 24));
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(byte(rng));
    bytes[0] = static_cast<uint8_t>(bytes[0] % 12);  // mostly known operations
    Engine::SyncElement* lists[] = {&client->nonEquipItems, &client->buffs, &client->summons, &client->quests,
                                    &client->weaponSets};
    NetReader r(bytes);
    try {
      lists[i % 5]->ReadOperation(r);
    } catch (const Engine::DecodeError&) {
      ++refused;
    }
  }
  // Guards against a run in which nothing was refused and the catch was never exercised.
  EXPECT_GT(refused, 0);
}

// ---- over the network: a host and two clients on loopback ---------------------------------------

struct ListPeer {
  Engine::World world;
  Engine::NetGameManager* manager = nullptr;
  // `items` and `dataIds` run in parallel, so there must be an id for each item. The registry gets
  // raw pointers, which means the items have to outlive this peer. The scope makes this peer's
  // world the current one while they are registered.
  ListPeer(const std::string& name, const std::vector<std::unique_ptr<Item>>& items,
           const std::vector<int32_t>& dataIds) {
    Engine::World::Scope scope(world);
    // Each peer has its own registries, holding the same game data.
    for (size_t i = 0; i < items.size(); ++i) Varkendel::GameInstance::Items().TryAdd(dataIds[i], items[i].get());
    manager = Engine::GameObject::Create(world, name)->AddComponent<Engine::NetGameManager>();
    manager->serverBindAddress = "127.0.0.1";
    // Port 0 lets the system pick a free port. SetUp asks the host for the actual number once it
    // is listening.
    manager->networkPort = 0;
    // Builds the local copy of a spawned object. The name must match the asset id that
    // SpawnOwnedByA sets, and the components must match the ones it adds.
    manager->RegisterTemplate("CharacterLists", [](Engine::World& w) {
      Engine::GameObject* go = Engine::GameObject::Create(w, "CharacterLists");
      go->AddComponent<Engine::NetworkIdentity>()->SetAssetId("CharacterLists");
      go->AddComponent<CharacterLists>();
      return go;
    });
  }
  // Advances simulated time by a fixed 1/60 second, however long the frame really takes.
  void Step() { world.Step(1.0f / 60.0f); }
  // Gives null until the object has been spawned in this peer's world, which the tests use as
  // their arrival check.
  CharacterLists* Find(uint32_t id) const { return manager->FindSpawned<CharacterLists>(id); }
};

class CharacterSyncListNet : public CharacterNetTest {
 protected:
  // Must stay above the peers: members are initialised in declaration order, and each peer reads
  // this list while it is constructed. The order matches the AddItem calls in the base
  // constructor, which have already filled `records`.
  const std::vector<int32_t> ids = {sword, plate, wolf, potion, gem};
  ListPeer host{"Host", records, ids};
  ListPeer a{"OwnerClient", records, ids};
  ListPeer b{"OtherClient", records, ids};

  std::vector<ListPeer*> All() { return {&host, &a, &b}; }
  // Tests the condition before each frame and once more after the last, so a condition that
  // already holds costs no step. The default limit of 3000 frames is 50 simulated seconds, after
  // which it returns false instead of hanging.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      for (ListPeer* p : All()) p->Step();
    }
    return done();
  }
  void StepFrames(int n) {
    for (int i = 0; i < n; ++i)
      for (ListPeer* p : All()) p->Step();
  }

  // The host has to listen before the clients can be given its port. The test body starts only
  // when both clients are connected and the host reports both as ready; a failed assertion here
  // skips it.
  void SetUp() override {
    ASSERT_TRUE(host.manager->StartHost());
    const uint16_t port = host.manager->ServerPort();
    ASSERT_NE(port, 0);
    ASSERT_TRUE(a.manager->StartClient("127.0.0.1", port));
    ASSERT_TRUE(b.manager->StartClient("127.0.0.1", port));
    ASSERT_TRUE(StepUntil([&] {
      // The connection checks come first, so && asks for the client connection ids only once both
      // clients have connected.
      return a.manager->IsClientConnected() && b.manager->IsClientConnected() &&
             host.manager->IsReady(a.manager->ClientConnectionId()) &&
             host.manager->IsReady(b.manager->ClientConnectionId());
    }));
  }

  // Creates the object in the host's world and spawns it with client a as its owner. The identity,
  // asset id and lists are attached before Spawn. Returns null if the spawn is refused, so callers
  // check the result.
  CharacterLists* SpawnOwnedByA() {
    Engine::World::Scope scope(host.world);
    Engine::GameObject* go = Engine::GameObject::Create(host.world, "CharacterLists");
    go->AddComponent<Engine::NetworkIdentity>()->SetAssetId("CharacterLists");
    auto* lists = go->AddComponent<CharacterLists>();
    if (!host.manager->Spawn(*go, a.manager->ClientConnectionId())) return nullptr;
    return lists;
  }
};

TEST_F(CharacterSyncListNet, OnlyTheOwnerReceivesItemIdsAndLocks) {
  CharacterLists* server = SpawnOwnedByA();
  ASSERT_NE(server, nullptr);
  auto first = MakeItem("firstItm", sword, 2, 1);
  first->lockRemainsDuration = 3;
  server->nonEquipItems.Add(first);  // before the spawn reaches anyone: travels with it
  const uint32_t id = server->ObjectId();
  ASSERT_TRUE(StepUntil([&] { return a.Find(id) && b.Find(id); }));

  auto later = MakeItem("laterItm", potion, 1, 4);
  later->lockRemainsDuration = 1.5f;
  server->nonEquipItems.Add(later);  // an operation after the spawn
  auto set = std::make_shared<EquipWeapons>();
  set->rightHand = MakeItem("rightHnd", sword, 1, 1);
  server->weaponSets.Add(set);
  // The same record goes into the list and into the single field, so the ids must be withheld on
  // both routes.
  server->weaponSet = set;
  // Find can be dereferenced here because the previous wait saw the object on both clients. The
  // list operations and the field are awaited separately, as each may arrive in its own frame.
  ASSERT_TRUE(StepUntil([&] {
    return a.Find(id)->nonEquipItems.Count() == 2 && b.Find(id)->nonEquipItems.Count() == 2 &&
           a.Find(id)->weaponSets.Count() == 1 && b.Find(id)->weaponSets.Count() == 1 &&
           a.Find(id)->weaponSet.Value() && b.Find(id)->weaponSet.Value();
  }));

  const CharacterLists& onA = *a.Find(id);
  const CharacterLists& onB = *b.Find(id);
  EXPECT_EQ(onA.nonEquipItems[0]->id, "firstItm");
  EXPECT_EQ(onA.nonEquipItems[0]->lockRemainsDuration, 3.0f);
  EXPECT_EQ(onA.nonEquipItems[1]->id, "laterItm");
  EXPECT_EQ(onA.nonEquipItems[1]->lockRemainsDuration, 1.5f);
  EXPECT_EQ(onA.weaponSets[0]->rightHand->id, "rightHnd");
  EXPECT_EQ(onA.weaponSet.Value()->rightHand->id, "rightHnd");
  for (const auto& item : onB.nonEquipItems) {
    EXPECT_EQ(item->id, "");
    EXPECT_EQ(item->lockRemainsDuration, 0.0f);
  }
  // The other client still learns what the items are and how many there are.
  EXPECT_EQ(onB.nonEquipItems[0]->dataId, sword);
  EXPECT_EQ(onB.nonEquipItems[1]->amount, 4);
  EXPECT_EQ(onB.weaponSets[0]->rightHand->id, "");
  EXPECT_EQ(onB.weaponSets[0]->rightHand->dataId, sword);
  EXPECT_EQ(onB.weaponSet.Value()->rightHand->id, "");
}

TEST_F(CharacterSyncListNet, BuffTimerUpdateChangesOnlyTheTimerOnEveryClient) {
  CharacterLists* server = SpawnOwnedByA();
  ASSERT_NE(server, nullptr);
  const uint32_t id = server->ObjectId();
  ASSERT_TRUE(StepUntil([&] { return a.Find(id) && b.Find(id); }));

  auto buff = CharacterBuff::Create(BuffType::PotionBuff, 100, 2);
  buff->buffRemainsDuration = 10;
  server->buffs.Add(buff);
  // Both clients must hold the buff before the update, or the next wait would index an empty list.
  ASSERT_TRUE(StepUntil([&] { return a.Find(id)->buffs.Count() == 1 && b.Find(id)->buffs.Count() == 1; }));

  // The server writes back a record whose other fields differ: only its timer travels.
  auto ticked = CharacterBuff::Create(BuffType::SkillDebuff, 999, 9);
  ticked->buffRemainsDuration = 9.5f;
  server->buffs.Set(0, ticked);
  // The add carried 10, so this wait cannot be met by the add alone. Comparing with == works
  // because 9.5 is exact in a float.
  ASSERT_TRUE(StepUntil([&] {
    return a.Find(id)->buffs[0]->buffRemainsDuration == 9.5f && b.Find(id)->buffs[0]->buffRemainsDuration == 9.5f;
  }));
  for (ListPeer* peer : {&a, &b}) {
    const CharacterBuff& held = *peer->Find(id)->buffs[0];
    EXPECT_EQ(held.type, BuffType::PotionBuff);
    EXPECT_EQ(held.dataId, 100);
    EXPECT_EQ(held.level, 2);
  }
}

}  // namespace
}  // namespace CharacterNetTesting
