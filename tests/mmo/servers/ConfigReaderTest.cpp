/*
 * Checks how server settings are read from command-line arguments and from a JSON object, and that
 * the names used for both agree. ReadArgs and ReadConfigs are overloaded on the type of the
 * result, return whether a usable value was found and write the result either way. They treat bad
 * input differently: an argument that cannot be parsed gives false and zero, while a JSON value of
 * the wrong type throws ConfigError. The table-driven tests hold one input and its expected
 * outcome per row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "mmo/servers/ConfigReader.h"
#include "mmo/servers/MMOServerConfigNames.h"
#include "mmo/servers/MMOServerInstance.h"

namespace Varkendel::MMO {
namespace {

using Args = std::vector<std::string>;
using nlohmann::json;

// One argument list with the expected return value and result; what only labels a failure.
struct IntArgCase {
  const char* what;
  Args args;
  int32_t defaultValue;
  bool found;
  int32_t result;
};

class ReadArgsInteger : public ::testing::TestWithParam<IntArgCase> {};

TEST_P(ReadArgsInteger, FindsTheValueAfterTheFlag) {
  const IntArgCase& c = GetParam();
  // No case expects -1, so a reader that left the result untouched would be noticed.
  int32_t result = -1;
  EXPECT_EQ(ConfigReader::ReadArgs(&c.args, "-mapPort", result, c.defaultValue), c.found) << c.what;
  EXPECT_EQ(result, c.result) << c.what;
}

// False comes with two different results. Without the flag, or without a value after it, the
// default 7 is given; a value that is there but is no 32-bit integer gives 0. So "-mapPort" at the
// end leaves 7, while "80x" and 4294967297 leave 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadArgsInteger,
    ::testing::Values(IntArgCase{"the value after the flag", {"-mapPort", "8001"}, 7, true, 8001},
                      IntArgCase{"amid other flags", {"-mapId", "Meadow", "-mapPort", "8001", "-x"}, 7, true, 8001},
                      IntArgCase{"the first of two", {"-mapPort", "1", "-mapPort", "2"}, 7, true, 1},
                      IntArgCase{"a sign", {"-mapPort", "-12"}, 7, true, -12},
                      IntArgCase{"the flag last: no value", {"-mapId", "Meadow", "-mapPort"}, 7, false, 7},
                      IntArgCase{"no such flag", {"-mapId", "8001"}, 7, false, 7},
                      IntArgCase{"case-sensitive", {"-mapport", "8001"}, 7, false, 7},
                      IntArgCase{"a flag is the whole argument", {"-mapPort=8001"}, 7, false, 7},
                      IntArgCase{"no arguments", {}, 7, false, 7},
                      IntArgCase{"text: false and 0", {"-mapPort", "abc"}, 7, false, 0},
                      IntArgCase{"trailing text", {"-mapPort", "80x"}, 7, false, 0},
                      IntArgCase{"a decimal number", {"-mapPort", "80.5"}, 7, false, 0},
                      IntArgCase{"beyond 32 bits", {"-mapPort", "4294967297"}, 7, false, 0},
                      IntArgCase{"empty", {"-mapPort", ""}, 7, false, 0}));

// A null argument list acts like an empty one: the default is written and nothing is reported as
// found.
TEST(ReadArgs, AbsentArgumentsHoldNothing) {
  int32_t number = 0;
  std::string text;
  EXPECT_FALSE(ConfigReader::ReadArgs(nullptr, "-mapPort", number, 5));
  EXPECT_EQ(number, 5);
  EXPECT_FALSE(ConfigReader::ReadArgs(nullptr, "-mapId", text, "Meadow"));
  EXPECT_EQ(text, "Meadow");
  EXPECT_FALSE(ConfigReader::IsArgsProvided(nullptr, "-startMapServer"));
}

TEST(ReadArgs, TextIsTheNextArgumentAsItIs) {
  const Args args{"-mapId", "Harbor Bay", "-instanceId", "-mapPort"};
  std::string text;
  EXPECT_TRUE(ConfigReader::ReadArgs(&args, "-mapId", text, "Meadow"));
  // The space stays in the text, since a value is one whole argument and is not split.
  EXPECT_EQ(text, "Harbor Bay");
  // The value is whatever follows, even a flag.
  EXPECT_TRUE(ConfigReader::ReadArgs(&args, "-instanceId", text, "x"));
  EXPECT_EQ(text, "-mapPort");
  // Here "-mapPort" is matched as a flag although it was just read as a value. It is the last
  // argument, so nothing follows it and the fallback is used.
  EXPECT_FALSE(ConfigReader::ReadArgs(&args, "-mapPort", text, "fallback"));
  EXPECT_EQ(text, "fallback");
}

// One text value with its expected outcome. The flag is present in each case, so the default plays
// no part.
struct FloatArgCase {
  const char* value;
  bool found;
  float result;
};

class ReadArgsDecimal : public ::testing::TestWithParam<FloatArgCase> {};

TEST_P(ReadArgsDecimal, ParsesFiniteDecimalNumbersOnly) {
  const FloatArgCase& c = GetParam();
  const Args args{"-instancePositionX", c.value};
  float result = -99.0f;
  // The default 3.5 is no expected result: text that fails to parse must give 0, as with integers.
  EXPECT_EQ(ConfigReader::ReadArgs(&args, "-instancePositionX", result, 3.5f), c.found) << c.value;
  EXPECT_FLOAT_EQ(result, c.result) << c.value;
}

// A sign and an exponent are accepted, so "1e2" gives 100. The number has to fill the whole text,
// which is why "1,5" fails and is not read as 1; "nan" and "inf" are refused as not finite.
INSTANTIATE_TEST_SUITE_P(Cases, ReadArgsDecimal,
                         ::testing::Values(FloatArgCase{"12.25", true, 12.25f}, FloatArgCase{"-0.5", true, -0.5f},
                                           FloatArgCase{"+4", true, 4.0f}, FloatArgCase{"7", true, 7.0f},
                                           FloatArgCase{"1e2", true, 100.0f}, FloatArgCase{"abc", false, 0.0f},
                                           FloatArgCase{"1,5", false, 0.0f}, FloatArgCase{"nan", false, 0.0f},
                                           FloatArgCase{"inf", false, 0.0f}, FloatArgCase{"", false, 0.0f}));

struct ListArgCase {
  const char* what;
  Args args;
  bool found;
  std::vector<std::string> result;
};

class ReadArgsList : public ::testing::TestWithParam<ListArgCase> {};

TEST_P(ReadArgsList, SplitsAtEveryBarKeepingEmptyPieces) {
  const ListArgCase& c = GetParam();
  // Starts with an entry so that a reader that appended to the list, and did not replace it, would
  // fail.
  std::vector<std::string> result{"stale"};
  EXPECT_EQ(ConfigReader::ReadArgs(&c.args, "-spawnMaps", result, {"Meadow"}), c.found) << c.what;
  EXPECT_EQ(result, c.result) << c.what;
}

// A value with n bars gives n + 1 pieces: "a|b||c" has three bars and gives four pieces, one of
// them empty. By the same rule an empty value gives one empty piece and not an empty list. A
// missing value gives the default list.
INSTANTIATE_TEST_SUITE_P(Cases, ReadArgsList,
                         ::testing::Values(
                             ListArgCase{
                                 "two bars in a row: four pieces", {"-spawnMaps", "a|b||c"}, true, {"a", "b", "", "c"}},
                             ListArgCase{"one piece", {"-spawnMaps", "Meadow"}, true, {"Meadow"}},
                             ListArgCase{"ends in a bar", {"-spawnMaps", "a|"}, true, {"a", ""}},
                             ListArgCase{"empty value", {"-spawnMaps", ""}, true, {""}},
                             ListArgCase{"flag absent: the default", {"-mapId", "a|b"}, false, {"Meadow"}},
                             ListArgCase{"flag last: the default", {"-spawnMaps"}, false, {"Meadow"}}));

TEST(IsArgsProvided, MatchesTheWholeFlagCaseSensitively) {
  const Args args{"-mapId", "Meadow", "-startMapServer", "-instanceOverrideRotation"};
  EXPECT_TRUE(ConfigReader::IsArgsProvided(&args, "-startMapServer"));
  EXPECT_TRUE(ConfigReader::IsArgsProvided(&args, "-instanceOverrideRotation"));
  // Four near misses: two differ in case, one has an extra character and one lacks the dash.
  const Args capital{"-StartMapServer", "-startmapserver", "-startMapServer2", "startMapServer"};
  EXPECT_FALSE(ConfigReader::IsArgsProvided(&capital, "-startMapServer"));
}

TEST(ReadConfigs, ReadsEachFormAndKeepsTheDefaultWhenMissing) {
  // The keys cover each type the readers accept, plus a null, an integer beyond 32 bits and an
  // empty list; keys asked for below but not listed here test the defaults.
  const json config = json::parse(R"({
    "centralAddress": "10.1.2.3", "instanceId": null, "mapPort": 8001, "overflow": 4294967297,
    "negative": -5, "startMapServer": true, "spawnMaps": ["Meadow", "", "Harbor"], "emptyList": []})");
  std::string text;
  EXPECT_TRUE(ConfigReader::ReadConfigs(&config, "centralAddress", text, "127.0.0.1"));
  EXPECT_EQ(text, "10.1.2.3");
  // A null counts as present: the call returns true and gives empty text, not the default "x".
  EXPECT_TRUE(ConfigReader::ReadConfigs(&config, "instanceId", text, "x"));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(ConfigReader::ReadConfigs(&config, "machineAddress", text, "127.0.0.1"));
  EXPECT_EQ(text, "127.0.0.1");

  int32_t number = 0;
  EXPECT_TRUE(ConfigReader::ReadConfigs(&config, "mapPort", number, 7));
  EXPECT_EQ(number, 8001);
  // 2^32 + 1 keeps its low 32 bits.
  EXPECT_TRUE(ConfigReader::ReadConfigs(&config, "overflow", number, 7));
  // 4294967297 less 2^32 leaves 1. The argument reader refuses the same number and gives 0, so the
  // two sources are not interchangeable for large values.
  EXPECT_EQ(number, 1);
  EXPECT_TRUE(ConfigReader::ReadConfigs(&config, "negative", number, 7));
  EXPECT_EQ(number, -5);
  EXPECT_FALSE(ConfigReader::ReadConfigs(&config, "chatPort", number, 7));
  EXPECT_EQ(number, 7);

  bool flag = false;
  EXPECT_TRUE(ConfigReader::ReadConfigs(&config, "startMapServer", flag, false));
  EXPECT_TRUE(flag);
  EXPECT_FALSE(ConfigReader::ReadConfigs(&config, "startChatServer", flag, false));
  // The flag was true from the read above, so false shows that the default was written over it.
  EXPECT_FALSE(flag);

  std::vector<std::string> list;
  EXPECT_TRUE(ConfigReader::ReadConfigs(&config, "spawnMaps", list, {"x"}));
  EXPECT_EQ(list, (std::vector<std::string>{"Meadow", "", "Harbor"}));
  // An empty list is a value in its own right, so it replaces the earlier entries and the default
  // is not used.
  EXPECT_TRUE(ConfigReader::ReadConfigs(&config, "emptyList", list, {"x"}));
  EXPECT_TRUE(list.empty());
  // A null configuration acts like one without the key: false, with the default in the result.
  EXPECT_FALSE(ConfigReader::ReadConfigs(nullptr, "spawnMaps", list, {"x"}));
  EXPECT_EQ(list, (std::vector<std::string>{"x"}));
}

// A JSON object with a single key and the exact error text expected for it. The key also picks
// which reader is tested.
struct WrongShape {
  const char* json;
  const char* message;
};

class ReadConfigsWrongShape : public ::testing::TestWithParam<WrongShape> {};

// A value of another shape than the reader's is a fault in the settings: an error naming the
// key and the shapes, with the default left in the result.
TEST_P(ReadConfigsWrongShape, ThrowsNamingTheKey) {
  const json config = json::parse(GetParam().json);
  std::string text = "kept";
  int32_t number = 7;
  bool flag = true;
  std::vector<std::string> list{"kept"};
  try {
    // The object has one entry, so the first key is the only one. It chooses the call below, where
    // the type of the result variable selects the overload.
    const std::string key = config.begin().key();
    if (key == "text") ConfigReader::ReadConfigs(&config, key, text, "default");
    if (key == "number") ConfigReader::ReadConfigs(&config, key, number, 3);
    if (key == "flag") ConfigReader::ReadConfigs(&config, key, flag, false);
    if (key == "list") ConfigReader::ReadConfigs(&config, key, list, {"default"});
    // Reached only if no reader threw, which also catches a row whose key matches none of the four
    // names.
    ADD_FAILURE() << GetParam().json << " was taken";
  } catch (const ConfigError& e) {
    // The whole text is compared, so a change to the wording of the error has to be made in the
    // rows below as well.
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// Nothing is converted between types: true is no integer, 1 is no boolean and the text "8001" is
// no number. A wrong entry inside a list is named by its zero-based index, so the 2 in ["a", 2] is
// reported as "list[1]".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadConfigsWrongShape,
    ::testing::Values(
        WrongShape{R"({"text": 5})", "the setting \"text\" holds an integer where text belongs"},
        WrongShape{R"({"text": ["a"]})", "the setting \"text\" holds a list where text belongs"},
        WrongShape{R"({"number": "8001"})", "the setting \"number\" holds text where an integer belongs"},
        WrongShape{R"({"number": 80.5})", "the setting \"number\" holds a decimal number where an integer belongs"},
        WrongShape{R"({"number": true})", "the setting \"number\" holds a boolean where an integer belongs"},
        WrongShape{R"({"flag": "true"})", "the setting \"flag\" holds text where a boolean (true or false) belongs"},
        WrongShape{R"({"flag": 1})", "the setting \"flag\" holds an integer where a boolean (true or false) belongs"},
        WrongShape{R"({"list": "a|b"})", "the setting \"list\" holds text where a list of texts belongs"},
        WrongShape{R"({"list": ["a", 2]})", "the setting \"list[1]\" holds an integer where text belongs"}));

TEST(ConfigNames, EveryFlagIsItsKeyWithADashAndNoneRepeats) {
  std::set<std::string_view> keys;
  for (const MMOServerConfigNames::Pair& pair : MMOServerConfigNames::kAll) {
    // The config key "mapPort", for example, has to go with the argument "-mapPort".
    EXPECT_EQ(pair.arg, "-" + std::string(pair.config));
    // insert returns false in second when the key is already in the set, which is how a repeated
    // name is found.
    EXPECT_TRUE(keys.insert(pair.config).second) << pair.config;
  }
  // The server instance carries the names, as the map spawner and the start-up read them.
  EXPECT_EQ(MMOServerInstance::CONFIG_DATABASE_ADDRESS, "databaseManagerAddress");
  EXPECT_EQ(MMOServerInstance::ARG_START_MAP_SERVER, "-startMapServer");
}

}  // namespace
}  // namespace Varkendel::MMO
