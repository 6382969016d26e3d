/*
 * Writes small JSON files to a temporary folder, loads them through a world's content store, and
 * checks the records, references and reports that result. Loading reads each file onto a
 * default-built record and resolves references once the files are read, so the order of files does
 * not matter. Problems come back as issues naming file and field, and the remaining files still
 * load. The test content types must be registered before any load, since a file names its type by
 * the registered string. Records belong to the store of one world.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentStore.h"
#include "engine/core/Engine.h"
#include "engine/fixtures/ContentFolder.h"
#include "engine/fixtures/TestContentTypes.h"
#include "engine/scene/Resources.h"

namespace Engine {
namespace {

using Testing::CarData;
using Testing::ContentFolder;
using Testing::FuelKind;
using Testing::PartData;
using Testing::SportsCarData;

class ContentStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Testing::RegisterTestContentTypes(); }
  World world;
  ContentFolder folder;
  // Fetched from the world at each call, so tests hold no store of their own and the records live
  // as long as the fixture's world.
  ContentStore& Store() { return world.Service<ContentStore>(); }
};

TEST_F(ContentStoreTest, ReadsEveryFieldTypeOntoClassDefaults) {
  // Covers the accepted spellings: a vector as an array or as an object with x and y, a curve key
  // with two or four numbers, a colour as hex with alpha, and nested records that give only some
  // of their fields.
  folder.Write("cars/Hatch.json", R"({
    "type": "TestCarData",
    "title": "Hatch", "tank": 45.5, "seats": 5, "trim": -3, "serial": 9000000000, "odometer": 12.25,
    "electric": true, "fuel": "Diesel", "seatOffset": [0, 0.5, -1], "gridCell": {"x": 3, "y": -2},
    "tilt": [0, 90, 0], "paint": "#FF000080",
    "torque": [[0, 100], [1, 200, 0, 0]],
    "prices": {"base": 1000, "tax": 50},
    "tuning": {"grip": 1.5},
    "presets": [{"level": 2}, {"grip": 0.5, "level": 3}],
    "showroom": "scenes/Showroom"
  })");
  folder.Write("cars/Plain.json", R"({"type": "TestCarData", "fuel": 2})");
  // The first argument is the root from which source paths are counted, which is why the record's
  // path below is "cars/Hatch.json" and not an absolute one.
  const ContentReport report = Store().LoadFolder(folder.Path());
  ASSERT_TRUE(report.Clean()) << report.ToString();

  CarData* hatch = Store().Find<CarData>("Hatch");
  ASSERT_NE(hatch, nullptr);
  EXPECT_EQ(hatch->Name(), "Hatch");
  EXPECT_EQ(hatch->KindName(), "TestCarData");
  EXPECT_EQ(hatch->SourcePath(), "cars/Hatch.json");
  EXPECT_EQ(hatch->title, "Hatch");
  EXPECT_FLOAT_EQ(hatch->tank, 45.5f);
  EXPECT_EQ(hatch->seats, 5);
  EXPECT_EQ(hatch->trim, -3);
  // Nine billion exceeds the 32-bit limit of 4294967295, so a read that passed through an int
  // would change it.
  EXPECT_EQ(hatch->serial, 9000000000LL);
  EXPECT_DOUBLE_EQ(hatch->odometer, 12.25);
  EXPECT_TRUE(hatch->electric);
  EXPECT_EQ(hatch->fuel, FuelKind::Diesel);
  EXPECT_EQ(hatch->seatOffset, Vector3(0, 0.5f, -1));
  EXPECT_EQ(hatch->gridCell, Vector2Int(3, -2));
  // The file gives Euler angles and the field holds a quaternion, so the two are compared by the
  // angle between them, not bit by bit.
  EXPECT_LT(Quaternion::Angle(hatch->tilt, Quaternion::Euler(0, 90, 0)), 0.01f);
  EXPECT_FLOAT_EQ(hatch->paint.r, 1.0f);
  // The last hex pair is alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(hatch->paint.a, 128.0f / 255.0f, 1e-4f);
  ASSERT_EQ(hatch->torque.keys.size(), 2u);
  EXPECT_FLOAT_EQ(hatch->torque.Evaluate(1), 200.0f);
  EXPECT_EQ(hatch->prices.at("base"), 1000);
  EXPECT_EQ(hatch->prices.at("tax"), 50);
  EXPECT_FLOAT_EQ(hatch->tuning.grip, 1.5f);
  EXPECT_EQ(hatch->tuning.level, 0);  // absent in the file: the class default stays
  ASSERT_EQ(hatch->presets.size(), 2u);
  // The first preset gives only a level, so its grip stays at 1, the default of a list element
  // built afresh.
  EXPECT_FLOAT_EQ(hatch->presets[0].grip, 1.0f);
  EXPECT_EQ(hatch->presets[1].level, 3);
  // No such scene exists in the folder and the report is still clean: an asset reference keeps its
  // key and is not looked up during the load.
  EXPECT_EQ(hatch->showroom.key, "scenes/Showroom");

  CarData* plain = Store().Find<CarData>("Plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->fuel, FuelKind::Electric);  // by number
  EXPECT_EQ(plain->title, "Car");
  EXPECT_FLOAT_EQ(plain->tank, 60.0f);
  EXPECT_EQ(plain->paint, Color::white);
}

TEST_F(ContentStoreTest, ResolvesReferencesIncludingACycleAfterEveryFileIsRead) {
  // "Alpha" is read before the records it names; the two cars refer to each other.
  folder.Write("Alpha.json", R"({"type": "TestCarData", "rival": "Beta", "parts": ["Turbo", "Exhaust"],
                                 "model": "AlphaModel"})");
  // A derived kind satisfies a reference to its base: "rival" is declared for cars and here
  // receives a sports car.
  folder.Write("Beta.json", R"({"type": "TestSportsCarData", "rival": "Alpha", "boost": 2})");
  folder.Write("parts/Turbo.json", R"({"type": "TestPartData", "price": 500, "upgrade": "Exhaust"})");
  folder.Write("parts/Exhaust.json", R"({"type": "TestPartData", "upgrade": "Turbo"})");
  folder.Write("AlphaModel.json", R"({"type": "Template", "components": [{"type": "TestMarker"}]})");
  const ContentReport report = Store().LoadFolder(folder.Path());
  ASSERT_TRUE(report.Clean()) << report.ToString();

  auto* alpha = Store().Find<CarData>("Alpha");
  auto* beta = Store().Find<SportsCarData>("Beta");
  ASSERT_TRUE(alpha && beta);
  // Both directions must hold. If references were resolved while reading, Alpha would look for
  // Beta before it existed.
  EXPECT_EQ(alpha->rival, beta);
  EXPECT_EQ(beta->rival, alpha);
  ASSERT_EQ(alpha->parts.size(), 2u);
  EXPECT_EQ(alpha->parts[0], Store().Find<PartData>("Turbo"));
  // List order follows the file, so index 0 is Turbo and index 1 is Exhaust. These two also name
  // each other, a second cycle through another field.
  EXPECT_EQ(alpha->parts[1]->upgrade, alpha->parts[0]);
  EXPECT_EQ(alpha->parts[0]->upgrade, alpha->parts[1]);
  ASSERT_NE(alpha->model, nullptr);
  // A template reference points at the root of the store's own prototype, not at a copy made for
  // the record.
  EXPECT_EQ(alpha->model, &Store().FindTemplate("AlphaModel")->Root());
}

TEST_F(ContentStoreTest, EnumeratesAKindWithDerivedKindsInIdOrder) {
  folder.Write("b/Zeta.json", R"({"type": "TestCarData"})");
  folder.Write("a/Mid.json", R"({"type": "TestSportsCarData"})");
  folder.Write("Able.json", R"({"type": "TestCarData"})");
  folder.Write("Part.json", R"({"type": "TestPartData"})");
  ASSERT_TRUE(Store().LoadFolder(folder.Path()).Clean());

  // Generic because the lists below hold pointers to different record types.
  auto names = [](const auto& list) {
    std::vector<std::string> out;
    for (const auto* r : list) out.push_back(r->Name());
    return out;
  };
  EXPECT_EQ(names(Store().All<CarData>()), (std::vector<std::string>{"Able", "Mid", "Zeta"}));
  EXPECT_EQ(names(Store().All<SportsCarData>()), (std::vector<std::string>{"Mid"}));
  // Part between Mid and Zeta tells id order from path order: a plain sort of the paths would give
  // Able, Part, a/Mid, b/Zeta.
  EXPECT_EQ(names(Store().All<DataAsset>()), (std::vector<std::string>{"Able", "Mid", "Part", "Zeta"}));
  EXPECT_EQ(names(Store().AllOfKind("TestCarData")), (std::vector<std::string>{"Able", "Mid", "Zeta"}));
  // The argument narrows the list to records whose source path lies under that folder.
  EXPECT_EQ(names(Store().All<CarData>("b/")), (std::vector<std::string>{"Zeta"}));
  EXPECT_EQ(names(Resources::LoadAll<CarData>(world)), (std::vector<std::string>{"Able", "Mid", "Zeta"}));
  // Resources hands out the store's own record, so the pointers are equal, and asking for the base
  // kind finds the derived one.
  EXPECT_EQ(Resources::Load<CarData>(world, "Mid"), Store().Find<SportsCarData>("Mid"));
}

TEST_F(ContentStoreTest, ReferencesReachObjectsInsideATemplateByTheirPath) {
  folder.Write("Rig.json", R"({"type": "Template",
    "children": [{"name": "Arm", "children": [{"name": "Hand"}]}, {"name": "Leg"}]})");
  // The first segment names the template and the rest are child names, followed down from its
  // root.
  folder.Write("Reach.json", R"({"type": "TestCarData", "model": "Rig/Arm/Hand"})");
  folder.Write("Root.json", R"({"type": "TestCarData", "model": "Rig"})");
  ASSERT_TRUE(Store().LoadFolder(folder.Path()).Clean());
  GameObject* model = Store().Find<CarData>("Reach")->model;
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Name(), "Hand");
  // Up from Hand to Arm to the root gives the very object the plain "Rig" reference holds, so both
  // records share one prototype.
  EXPECT_EQ(&model->GetTransform().Parent()->Parent()->GetGameObject(), Store().Find<CarData>("Root")->model);

  ContentFolder broken;
  broken.Write("Rig.json", R"({"type": "Template", "children": [{"name": "Arm"}]})");
  broken.Write("Lost.json", R"({"type": "TestCarData", "model": "Rig/Arm/Finger"})");
  LogCapture log;
  // A second world gives an empty store, so the intact Rig loaded above cannot answer for the
  // broken one.
  World other;
  const ContentReport report = other.Service<ContentStore>().LoadFolder(broken.Path());
  ASSERT_EQ(report.issues.size(), 1u) << report.ToString();
  EXPECT_NE(report.issues[0].message.find("no object at 'Rig/Arm/Finger'"), std::string::npos);
}

// One faulty file and the single issue it must produce.
struct BrokenFile {
  const char* label;
  const char* text;
  ContentIssueLevel level;
  const char* field;     // expected field path ("" for the file as a whole)
  const char* mentions;  // expected in the message
  // Found by GoogleTest through argument lookup; without it a failing case would be printed as raw
  // bytes.
  friend void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.label; }
};

// Joins the fixture's world and folder with the parameter, so each case runs on a fresh store.
class ContentStoreBrokenFileTest : public ContentStoreTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(ContentStoreBrokenFileTest, ReportsTheFileAndField) {
  const BrokenFile& c = GetParam();
  // Also serves the cases: DanglingInList needs one part that resolves, and WrongKind needs a
  // record that exists but is not a car.
  folder.Write("good/Fine.json", R"({"type": "TestPartData", "price": 3})");
  folder.Write("bad/Broken.json", c.text);
  // Must exist before the load to catch the lines it writes.
  LogCapture log;
  const ContentReport report = Store().LoadFolder(folder.Path());
  // Exactly one: a fault must not set off further issues. The assertion also guards the index
  // below.
  ASSERT_EQ(report.issues.size(), 1u) << report.ToString();
  const ContentIssue& issue = report.issues[0];
  EXPECT_EQ(issue.level, c.level);
  EXPECT_EQ(issue.file, "bad/Broken.json");
  EXPECT_EQ(issue.field, c.field);
  EXPECT_NE(issue.message.find(c.mentions), std::string::npos) << issue.message;
  // Warnings leave the report usable; only errors make Ok false.
  EXPECT_EQ(report.Ok(), c.level == ContentIssueLevel::Warning);
  EXPECT_TRUE(log.Contains("bad/Broken.json"));        // logged as well as returned
  EXPECT_NE(Store().Find<PartData>("Fine"), nullptr);  // the other files still load
}

// Field paths use brackets for list positions and dots for nested records, as in
// "presets[1].grip". The malformed text contains a line break so that the reported line is 2
// rather than 1. Seats is an 8-bit unsigned field, so 256 is the first value too large and -1 is
// too small. Unknown fields are only warnings, at the top level and when nested. The lambda makes
// each label part of the test's name, so labels must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentStoreBrokenFileTest,
    ::testing::Values(
        BrokenFile{"Malformed", "{\"type\": \"TestPartData\",\n \"price\": }", ContentIssueLevel::Error, "",
                   "malformed JSON at line 2"},
        BrokenFile{"Dangling", R"({"type": "TestPartData", "upgrade": "Nowhere"})", ContentIssueLevel::Error, "upgrade",
                   "dangling reference: no TestPartData named 'Nowhere'"},
        BrokenFile{"DanglingInList", R"({"type": "TestCarData", "parts": ["Fine", "Gone"]})", ContentIssueLevel::Error,
                   "parts[1]", "named 'Gone'"},
        BrokenFile{"WrongKind", R"({"type": "TestCarData", "rival": "Fine"})", ContentIssueLevel::Error, "rival",
                   "no TestCarData named 'Fine'"},
        BrokenFile{"NoTemplate", R"({"type": "TestCarData", "model": "NoSuchModel"})", ContentIssueLevel::Error,
                   "model", "no template named 'NoSuchModel'"},
        BrokenFile{"UnknownType", R"({"type": "Nope"})", ContentIssueLevel::Error, "type", "unknown type 'Nope'"},
        BrokenFile{"MissingType", R"({"price": 1})", ContentIssueLevel::Error, "type", "missing"},
        BrokenFile{"NotAnObject", R"([1, 2])", ContentIssueLevel::Error, "", "expected an object"},
        BrokenFile{"WrongValueType", R"({"type": "TestPartData", "price": "cheap"})", ContentIssueLevel::Error, "price",
                   "expected an integer"},
        BrokenFile{"Fraction", R"({"type": "TestPartData", "price": 2.5})", ContentIssueLevel::Error, "price",
                   "expected an integer"},
        BrokenFile{"OutOfRange", R"({"type": "TestCarData", "seats": 256})", ContentIssueLevel::Error, "seats",
                   "out of range"},
        BrokenFile{"NegativeUnsigned", R"({"type": "TestCarData", "seats": -1})", ContentIssueLevel::Error, "seats",
                   "out of range"},
        BrokenFile{"UnknownEnumName", R"({"type": "TestCarData", "fuel": "Steam"})", ContentIssueLevel::Error, "fuel",
                   "unknown value 'Steam'"},
        BrokenFile{"ShortVector", R"({"type": "TestCarData", "seatOffset": [1, 2]})", ContentIssueLevel::Error,
                   "seatOffset", "3 numbers"},
        BrokenFile{"NestedWrongType", R"({"type": "TestCarData", "presets": [{}, {"grip": true}]})",
                   ContentIssueLevel::Error, "presets[1].grip", "expected a number"},
        BrokenFile{"BadColour", R"({"type": "TestCarData", "paint": "#XYZ"})", ContentIssueLevel::Error, "paint",
                   "not a colour"},
        BrokenFile{"UnknownField", R"({"type": "TestPartData", "prise": 4})", ContentIssueLevel::Warning, "prise",
                   "unknown field"},
        BrokenFile{"UnknownNestedField", R"({"type": "TestCarData", "tuning": {"grap": 1}})",
                   ContentIssueLevel::Warning, "tuning.grap", "unknown field"}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.label); });

TEST_F(ContentStoreTest, MissingFolderIsAnErrorNamingIt) {
  LogCapture log;
  const ContentReport report = Store().LoadFolder(folder.Path() / "absent");
  ASSERT_EQ(report.ErrorCount(), 1u);
  EXPECT_NE(report.issues[0].file.find("absent"), std::string::npos);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "content folder not found"));
  // Loading itself reports and does not throw; a caller that wants an exception asks the report
  // for it.
  EXPECT_THROW(report.ThrowIfErrors(), ContentError);
}

TEST_F(ContentStoreTest, MissingFileIsAnErrorNamingIt) {
  // The second argument is the root used to shorten the path, so the issue names "Gone.json"
  // alone.
  const ContentReport report = Store().LoadFile(folder.Path() / "Gone.json", folder.Path());
  ASSERT_EQ(report.ErrorCount(), 1u);
  EXPECT_EQ(report.issues[0].file, "Gone.json");
  EXPECT_TRUE(report.HasError("cannot open file"));
}

TEST_F(ContentStoreTest, SameNameInTwoKindsIsAmbiguousUnlessQualified) {
  // A kind has to be registered before a file may name it; otherwise Any.json would be reported as
  // an unknown type.
  Content::Register<Testing::SkillData>("TestSkillData");
  folder.Write("items/Nitro.json", R"({"type": "TestPartData"})");
  folder.Write("cars/Nitro.json", R"({"type": "TestCarData"})");
  folder.Write("Any.json", R"({"type": "TestSkillData"})");
  // Two records may share a name if their kinds differ. The clash matters only when a reference
  // could mean either, so loading stays clean.
  ASSERT_TRUE(Store().LoadFolder(folder.Path()).Clean());
  // A reference through the common base finds two kinds: an error, unless it names the kind.
  std::string why;
  EXPECT_EQ(Store().ResolveReference<DataAsset>("Nitro", why), nullptr);
  EXPECT_NE(why.find("ambiguous"), std::string::npos);
  // The string is reused, and the check below needs to see that a successful lookup writes no
  // reason.
  why.clear();
  // A kind and a colon before the name pick one of the two.
  EXPECT_EQ(Store().ResolveReference<DataAsset>("TestPartData:Nitro", why), Store().Find<PartData>("Nitro"));
  EXPECT_TRUE(why.empty());
  // The type asked for already rules out the car, so the bare name is enough.
  EXPECT_EQ(Store().ResolveReference<PartData>("Nitro", why), Store().Find<PartData>("Nitro"));
}

TEST_F(ContentStoreTest, ALaterFolderMayReferToAnEarlierOne) {
  ContentFolder second;
  folder.Write("Base.json", R"({"type": "TestPartData", "price": 7})");
  second.Write("Kit.json", R"({"type": "TestPartData", "upgrade": "Base"})");
  ASSERT_TRUE(Store().LoadFolder(folder.Path()).Clean());
  // A second load adds to the store: Base must still be there for Kit's reference to find. Loading
  // in the reverse order would leave Kit's reference dangling.
  ASSERT_TRUE(Store().LoadFolder(second.Path()).Clean());
  EXPECT_EQ(Store().Find<PartData>("Kit")->upgrade, Store().Find<PartData>("Base"));
}

TEST_F(ContentStoreTest, TwoWorldsHoldTheirOwnRecords) {
  folder.Write("Solo.json", R"({"type": "TestPartData", "price": 1})");
  World other;
  ASSERT_TRUE(Store().LoadFolder(folder.Path()).Clean());
  ASSERT_TRUE(other.Service<ContentStore>().LoadFolder(folder.Path()).Clean());
  PartData* mine = Store().Find<PartData>("Solo");
  PartData* theirs = other.Service<ContentStore>().Find<PartData>("Solo");
  ASSERT_TRUE(mine && theirs);
  EXPECT_NE(mine, theirs);
  // Changing one record and reading the other shows that the two stores share no data, even though
  // both were filled from the same file.
  mine->price = 99;
  EXPECT_EQ(theirs->price, 1);
}

}  // namespace
}  // namespace Engine
