/*
 * Checks the field descriptions of the content types without loading a file: a visitor receives
 * each field's name and a reference to its value, and the kind follows from the value's static
 * type. Copying fields and naming enum values rest on the same descriptions.
 */
#include <gtest/gtest.h>

#include "engine/assets/Fields.h"
#include "engine/fixtures/TestContentTypes.h"

namespace Engine {
namespace {

using Testing::CarData;
using Testing::FuelKind;

// A walker as the save-file adapter would write one: it describes each field by name and kind.
struct Describer {
  // Kept in visiting order, since the test compares sequence as well as content.
  std::vector<std::pair<std::string, FieldKind>> out;
  template <class T>
  void operator()(std::string_view name, T&) {
    // Stops the build if a visited member has a type the field system does not know.
    static_assert(FieldType<T>);
    out.emplace_back(std::string(name), KindOf<T>());
  }
};

TEST(Fields, AWalkerSeesEveryFieldByNameAndKindInOrder) {
  CarData car;
  Describer d;
  VisitFields(static_cast<const CarData&>(car), d);
  ASSERT_GE(d.out.size(), 20u);
  // The comparison is exact: a field added to CarData, removed or moved needs the same change
  // here. Both lists and maps are reported by their container kind, not by that of their elements.
  const std::vector<std::pair<std::string, FieldKind>> expected = {
      {"title", FieldKind::String},       {"tank", FieldKind::Float},
      {"seats", FieldKind::UInt8},        {"trim", FieldKind::Int8},
      {"serial", FieldKind::Int64},       {"odometer", FieldKind::Double},
      {"electric", FieldKind::Bool},      {"fuel", FieldKind::Enum},
      {"seatOffset", FieldKind::Vector3}, {"gridCell", FieldKind::Vector2Int},
      {"tilt", FieldKind::Quaternion},    {"paint", FieldKind::Color},
      {"torque", FieldKind::Record},      {"parts", FieldKind::List},
      {"prices", FieldKind::Map},         {"tuning", FieldKind::Record},
      {"presets", FieldKind::List},       {"rival", FieldKind::Reference},
      {"model", FieldKind::Reference},    {"showroom", FieldKind::AssetReference}};
  EXPECT_EQ(d.out, expected);
}

TEST(Fields, EnumNamesGoBothWays) {
  EXPECT_EQ(EnumToName(FuelKind::Electric), "Electric");
  EXPECT_EQ(EnumFromName<FuelKind>("Diesel"), FuelKind::Diesel);
  EXPECT_FALSE(EnumFromName<FuelKind>("diesel").has_value());  // names are exact
  // 9 is a value without a name, so the result is empty rather than a made-up string.
  EXPECT_FALSE(EnumToName(static_cast<FuelKind>(9)).has_value());
  static_assert(NamedEnum<FuelKind>);
  static_assert(!NamedEnum<FieldKind>);
}

TEST(Fields, CopyFieldsCopiesAuthoredMembersOnly) {
  CarData a;
  a.SetName("A");
  a.title = "Copied";
  a.presets = {{2.0f, 3}};
  a.prices["x"] = 1;
  // Points at its own record to show that references are copied as pointers: b's rival is still a,
  // not b.
  a.rival = &a;
  CarData b;
  CopyFields(a, b);
  EXPECT_EQ(b.title, "Copied");
  ASSERT_EQ(b.presets.size(), 1u);
  EXPECT_EQ(b.presets[0].level, 3);
  EXPECT_EQ(b.prices.at("x"), 1);
  EXPECT_EQ(b.rival, &a);
  EXPECT_EQ(b.Name(), "");  // the asset's name is not a field
}

TEST(Fields, MathTypesCanBeWalkedMemberByMember) {
  Vector3 v{1, 2, 3};
  std::vector<std::string> names;
  float sum = 0;
  auto visit = [&](std::string_view name, float& x) {
    names.emplace_back(name);
    sum += x;
  };
  // The visitor comes first here, while VisitFields takes it last. A sum of 1 + 2 + 3 = 6 with
  // three names shows that each member was visited once.
  MathFields(visit, v);
  EXPECT_EQ(names, (std::vector<std::string>{"x", "y", "z"}));
  EXPECT_FLOAT_EQ(sum, 6.0f);
}

}  // namespace
}  // namespace Engine
