/*
 * Holds CharacterFileCursorReader, which builds a character straight from the bytes of a save
 * file, against the slower-shaped route of parsing a SaveRecord and applying the adapters to it.
 * The record tree is the reference: TreeRead gives its character or its error, and Stored turns
 * characters into bytes that can be compared. One test feeds files in the written form, which the
 * cursor has to read itself. The other edits a good file in many ways, and there the cursor has to
 * decline and the loader has to end up where the tree does.
 */
#include "definitions/save/CharacterFileCursorReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "definitions/character/CharacterDataExtension.h"
#include "definitions/character/PlayerCharacterDataExtension.h"
#include "definitions/save/CharacterSaveSurrogates.h"
#include "definitions/save/PlayerCharacterSaveFiles.h"
#include "engine/storage/SaveErrors.h"
#include "engine/storage/SaveSerializer.h"
#include "records/save/CharacterFixture.h"
#include "records/save/SaveTestSupport.h"
#include "support/CraftedSaves.h"

namespace Varkendel {
namespace {

using Bytes = std::vector<uint8_t>;

// The character the record tree reads from `bytes`: the adapters on a parsed SaveRecord.
std::unique_ptr<PlayerCharacterData> TreeRead(const Bytes& bytes, std::string* error = nullptr) {
  // A SaveError turns into null and its text goes to `error`, so tests can compare messages; an
  // exception of another type passes through.
  try {
    Engine::SaveAdapters adapters;
    // The surrogates go in first, because both the parse and the Find below work with them.
    CharacterSaveSurrogates::AddCharacterFileSurrogates(adapters);
    const Engine::SaveRecord root = Engine::SaveStream::Read(bytes, &adapters);
    auto out = std::make_unique<PlayerCharacterData>();
    adapters.Find<PlayerCharacterData>()->SetObjectData(*out, root);
    return out;
  } catch (const Engine::SaveError& e) {
    if (error) *error = e.what();
    return nullptr;
  }
}

// A character in its stored form, to compare two of them value for value.
Bytes Stored(const PlayerCharacterData& c) {
  // Equal bytes stand for equal stored values, so no field-by-field comparison has to be kept up
  // to date here.
  Engine::SaveSerializer serializer;
  CharacterSaveSurrogates::AddCharacterFileSurrogates(serializer.Adapters());
  PlayerCharacterData copy;  // writing may add empty weapon sets
  PlayerCharacterDataExtension::CloneTo(c, copy);
  return serializer.Serialize(copy);
}

// Items stored without an id are given a random one by each read: `b` takes `a`'s made ids, so
// that two reads of one file compare equal. An id read from the file is never overwritten.
void SameMadeIds(const CharacterItemPtr& a, const CharacterItemPtr& b) {
  // ASSERT leaves only this helper, not the test that called it. Ids that differ must both have
  // the eight characters of a made id, otherwise the mismatch is reported and kept.
  if (!a || !b || a->id == b->id) return;
  ASSERT_EQ(a->id.size(), 8u);
  ASSERT_EQ(b->id.size(), 8u);
  b->id = a->id;
}
// `b` is const, but its items are reached through pointers, so their ids can still be changed.
void SameMadeIds(const PlayerCharacterData& a, const PlayerCharacterData& b) {
  for (auto lists : {std::pair{&a.EquipItems(), &b.EquipItems()}, std::pair{&a.NonEquipItems(), &b.NonEquipItems()}}) {
    // The counts are checked first because the loop indexes both lists up to the count of the
    // first.
    ASSERT_EQ(lists.first->Count(), lists.second->Count());
    for (size_t i = 0; i < lists.first->Count(); ++i) SameMadeIds(lists.first->At(i), lists.second->At(i));
  }
  ASSERT_EQ(a.SelectableWeaponSets().Count(), b.SelectableWeaponSets().Count());
  for (size_t i = 0; i < a.SelectableWeaponSets().Count(); ++i) {
    const EquipWeaponsPtr& x = a.SelectableWeaponSets().At(i);
    const EquipWeaponsPtr& y = b.SelectableWeaponSets().At(i);
    // A set missing on either side has no hands to align; the comparison of the stored bytes comes
    // afterwards.
    if (!x || !y) continue;
    SameMadeIds(x->rightHand, y->rightHand);
    SameMadeIds(x->leftHand, y->leftHand);
  }
}

// Swaps two entries of a record.
Engine::SaveRecord Swapped(const Engine::SaveRecord& record, std::string_view a, std::string_view b) {
  // Each value travels with its key, so only the order changes: level, x, exp becomes exp, x,
  // level. Both keys must be present, since the found entry is dereferenced.
  Engine::SaveRecord out;
  for (const Engine::SaveEntry& e : record.Entries()) {
    std::string_view key = e.key == a ? b : (e.key == b ? a : std::string_view(e.key));
    out.Add(std::string(key), *record.Find(key));
  }
  return out;
}

// The file with its body edited in place of the bytes, header length and checksum made right.
Bytes Rebody(const Bytes& file, const std::function<void(Bytes&)>& edit) {
  CraftedSaves::Body body;
  // Takes 16 bytes off the file in all, so it must be at least that long. Stream then builds a new
  // frame around the edited body, which lets the edit reach the body reader and not stop at the
  // checksum.
  body.bytes.assign(file.begin() + 11, file.end() - 5);  // after the header and the root kind
  edit(body.bytes);
  return CraftedSaves::Stream(body);
}

// Where two files first differ, with the bytes around it, for the failure messages.
std::string FirstDifference(const Bytes& a, const Bytes& b) {
  // If one file is the beginning of the other, the position reported is the shorter one's length;
  // only files that end together are the same.
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return "same";
  const auto around = [i](const Bytes& x) {
    // Shows up to 24 bytes before the difference and 8 from it on: at byte 30 that is bytes 6 to
    // 37. Clamping at 0 keeps the unsigned subtraction from wrapping.
    const size_t from = i < 24 ? 0 : i - 24;
    std::string s;
    for (size_t k = from; k < std::min(x.size(), i + 8); ++k)
      s += (x[k] >= 32 && x[k] < 127) ? static_cast<char>(x[k]) : '.';
    return s;
  };
  return "byte " + std::to_string(i) + ": '" + around(a) + "' / '" + around(b) + "'";
}

// Overwrites the first match in place and moves nothing, so `to` should be as long as `from`, as
// userCash and userGold are with eight letters each; a longer one would run over the bytes behind
// it.
void Replace(Bytes& bytes, std::string_view from, std::string_view to) {
  auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  ASSERT_NE(at, bytes.end()) << from;
  std::copy(to.begin(), to.end(), at);
}

// `good` is the file all edits start from. The members are initialized before the constructor body
// runs, so Save can already use the folder there.
class CharacterFileCursorReaderTest : public ::testing::Test {
 protected:
  CharacterFileCursorReaderTest() {
    FillCharacter(full, "Alpha", "id000001", 12);
    good = Save(full);
  }
  Bytes Save(const PlayerCharacterData& c) {
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    // Each call writes the same file name, so the bytes are returned as a copy.
    EXPECT_TRUE(PlayerCharacterSaveFiles::SavePersistentCharacterData(folder, c, "Check.sav"));
    return *folder.Read("Check.sav");
  }
  SaveFolderWorld env;
  // Has to be declared after `env`, which it is initialized from.
  Engine::PersistentDataFolder& folder = env.Folder();
  PlayerCharacterData full;
  Bytes good;
};

// Files this game writes, and the shipped seeds of the character file fuzz target: the cursor
// reads each whole, and reads what the record tree reads.
TEST_F(CharacterFileCursorReaderTest, ReadsWrittenFilesAsTheRecordTreeDoes) {
  std::vector<std::pair<std::string, Bytes>> files;
  files.emplace_back("full", good);
  // Only an id and a save name are set, so everything else is stored at its default.
  PlayerCharacterData bare;
  bare.SetId("id000000");
  bare.SetSaveName("Bare");
  files.emplace_back("bare", Save(bare));
  PlayerCharacterData holes;
  FillCharacter(holes, "Holes", "id000002", 3);
  holes.SetNonEquipItems({nullptr, holes.NonEquipItems()[1], nullptr});
  holes.SetHotkeys({nullptr});
  holes.SetEquipWeaponSet(3);
  files.emplace_back("null elements, weapon set 3", Save(holes));
  const std::filesystem::path seeds = std::filesystem::path(ROADHAVEN_SOURCE_DIR) / "fuzz/corpus/save_character";
  for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
    // Binary mode, because text mode may translate line ends on some platforms and so change the
    // bytes.
    std::ifstream in(entry.path(), std::ios::binary);
    files.emplace_back(entry.path().filename().string(), Bytes(std::istreambuf_iterator<char>(in), {}));
  }
  // Three files are made above, so at least three seeds must have been found; an almost empty
  // folder cannot pass unnoticed.
  ASSERT_GE(files.size(), 6u);

  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    const std::unique_ptr<PlayerCharacterData> cursor = CharacterFileCursorReader::TryRead(bytes);
    ASSERT_NE(cursor, nullptr) << "a written file is read straight from its bytes";
    const std::unique_ptr<PlayerCharacterData> tree = TreeRead(bytes);
    ASSERT_NE(tree, nullptr);
    // Has to come before the comparison: ids made at random by the two reads would otherwise count
    // as a difference.
    SameMadeIds(*cursor, *tree);
    EXPECT_EQ(FirstDifference(Stored(*cursor), Stored(*tree)), "same");
  }
}

// Files in any other form: the cursor never crashes and never hands out a character the record
// tree would not; the loader then reads the same character as the tree, or fails with the tree's
// error and leaves the caller's record as it was.
TEST_F(CharacterFileCursorReaderTest, OtherFormsFallBackToTheRecordTree) {
  using Edit = std::function<Bytes(const Bytes&)>;
  // Parses the file, edits the record and writes it again, so the frame is right and the edit is
  // what sets the file apart. The edit is captured by value because the returned function outlives
  // this call.
  const auto tree = [](std::function<Engine::SaveRecord(const Engine::SaveRecord&)> edit) -> Edit {
    return [edit](const Bytes& file) { return Engine::SaveStream::Write(edit(Engine::SaveStream::Read(file))); };
  };
  // Applies an edit to the second inventory entry, which is a nested record under its own numbered
  // key, and puts the result back.
  const auto items = [](const Engine::SaveRecord& r, std::function<Engine::SaveRecord(const Engine::SaveRecord&)> f) {
    return SaveFileEdit::With(r, "nonEquipItems_[1]", f(SaveFileEdit::Nested(r, "nonEquipItems_[1]")));
  };
  struct Case {
    const char* name;
    Edit edit;
    bool treeLoads;  // whether the record tree reads the edited file
  };
  const std::vector<Case> cases = {
      {"two keys swapped", tree([](auto& r) { return Swapped(r, "level", "exp"); }), true},
      {"item keys swapped", tree([&](auto& r) { return items(r, [](auto& i) { return Swapped(i, "ammo", "exp"); }); }),
       true},
      {"optional key left out", tree([](auto& r) { return SaveFileEdit::Without(r, {"userCash"}); }), true},
      {"optional item key left out",
       tree([&](auto& r) { return items(r, [](auto& i) { return SaveFileEdit::Without(i, {"sockets"}); }); }), true},
      {"a key the reader does not know", tree([](auto& r) { return SaveFileEdit::With(r, "later", int32_t{1}); }),
       true},
      {"optional key of another type",
       tree([](auto& r) { return SaveFileEdit::With(r, "mountDataId", Engine::SaveValue("x")); }), true},
      {"socket of another type", tree([&](auto& r) {
         // The list itself stays a list and only its element has another type; the tree still
         // loads such a file.
         return items(r, [](auto& i) { return SaveFileEdit::With(i, "sockets", Engine::SaveList{int16_t{1}}); });
       }),
       true},
      {"older whole list", tree([](auto& r) {
         // Takes out the count and the numbered entry and stores the same skill in one list under
         // the plain key.
         Engine::SaveRecord out = SaveFileEdit::Without(r, {"skills_Count", "skills_[0]"});
         out.Add("skills", Engine::SaveList{r.At("skills_[0]")});
         return out;
       }),
       true},
      {"required key of another type", tree([](auto& r) { return SaveFileEdit::With(r, "level", int32_t{12}); }),
       false},
      {"required key missing", tree([](auto& r) { return SaveFileEdit::Without(r, {"gold"}); }), false},
      {"enumeration out of range", tree([](auto& r) {
         return SaveFileEdit::With(r, "buffs_[0]",
                                   SaveFileEdit::With(SaveFileEdit::Nested(r, "buffs_[0]"), "type", uint8_t{200}));
       }),
       false},
      {"list counting past its record",
       tree([](auto& r) { return SaveFileEdit::With(r, "nonEquipItems_Count", int32_t{100000}); }), false},
      {"list element missing", tree([](auto& r) { return SaveFileEdit::Without(r, {"nonEquipItems_[4]"}); }), false},
      {"key twice", [](const Bytes& f) { return Rebody(f, [](Bytes& b) { Replace(b, "userCash", "userGold"); }); },
       false},
      {"boolean byte 2",
       [](const Bytes& f) {
         return Rebody(f, [](Bytes& b) {
           // The type byte follows the key directly and the value comes after it. The type is
           // checked before the value is overwritten, so the edit cannot land on something else.
           const std::string key = "isComplete";
           auto at = std::search(b.begin(), b.end(), key.begin(), key.end()) + key.size();
           ASSERT_EQ(at[0], static_cast<uint8_t>(Engine::SaveType::Bool));
           at[1] = 2;
         });
       },
       false},
      {"bytes after the root record", [](const Bytes& f) { return Rebody(f, [](Bytes& b) { b.push_back(0); }); },
       false},
      {"root entry count one short", [](const Bytes& f) { return Rebody(f, [](Bytes& b) { --b[0]; }); }, false},
      {"checksum wrong",
       [](const Bytes& f) {
         Bytes out = f;
         // Flips one bit in the middle and leaves the stored checksum alone, unlike the edits made
         // through Rebody.
         out[out.size() / 2] ^= 0x40;
         return out;
       },
       false},
      {"not a save file",
       [](const Bytes&) {
         return Bytes{'n', 'o', 'p', 'e'};
       },
       false},
  };
  std::vector<Case> all = cases;
  // Cut short anywhere, with the length and the checksum made right.
  for (size_t keep : {size_t{0}, size_t{3}, size_t{40}, good.size() / 3, good.size() / 2, good.size() - 17}) {
    all.push_back(
        {"truncated body",
         [keep](const Bytes& f) { return Rebody(f, [keep](Bytes& b) { b.resize(std::min(keep, b.size())); }); },
         false});
  }

  for (const Case& c : all) {
    SCOPED_TRACE(c.name);
    const Bytes file = c.edit(good);
    std::string treeError;
    const std::unique_ptr<PlayerCharacterData> tree = TreeRead(file, &treeError);
    // Checks the table against the reference first, since the later expectations rest on
    // `treeLoads`.
    ASSERT_EQ(tree != nullptr, c.treeLoads) << treeError;

    std::unique_ptr<PlayerCharacterData> cursor;
    // The cursor may refuse in two ways: null for a form it does not read, or a SaveError, which
    // is accepted only where the tree fails with the same text. After a throw `cursor` is still
    // null, so the check below holds for both.
    try {
      cursor = CharacterFileCursorReader::TryRead(file);
    } catch (const Engine::SaveError& e) {
      EXPECT_FALSE(c.treeLoads);
      EXPECT_EQ(std::string(e.what()), treeError) << "a damaged frame fails as the record reader fails";
    }
    EXPECT_EQ(cursor, nullptr) << "only the written form is read from the bytes";

    PlayerCharacterData loaded;
    // A marker that shows, if loading fails, whether the caller's record was written to.
    loaded.SetCharacterName("untouched");
    folder.Write("Edited.sav", std::span<const uint8_t>(file));
    try {
      PlayerCharacterSaveFiles::LoadPersistentCharacterData(folder, loaded, "Edited.sav");
      // Must come before `tree` is dereferenced: past this point the tree is known to have loaded.
      ASSERT_TRUE(c.treeLoads) << "loaded a file the record tree refuses";
      PlayerCharacterData expected;
      PlayerCharacterDataExtension::CloneTo(*tree, expected);
      // The loader's result is compared with the tree's character after cleaning up and
      // validating, in this order, and not with the raw one.
      CharacterDataExtension::SanitizeReceived(expected);
      PlayerCharacterDataExtension::ValidateCharacterData(expected);
      SameMadeIds(loaded, expected);
      EXPECT_EQ(FirstDifference(Stored(loaded), Stored(expected)), "same");
    } catch (const Engine::SaveError& e) {
      EXPECT_FALSE(c.treeLoads) << e.what();
      // Searches for the tree's text inside the loader's message, so the loader may add words of
      // its own around it.
      EXPECT_NE(std::string(e.what()).find(treeError), std::string::npos) << e.what() << " / " << treeError;
      EXPECT_EQ(loaded.CharacterName(), "untouched") << "nothing half loaded";
      EXPECT_EQ(loaded.NonEquipItems().Count(), 0u);
    }
  }
}

}  // namespace
}  // namespace Varkendel
