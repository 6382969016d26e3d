/*
 * Checks how the command line of a map server is built and what may go into it. The same target,
 * map id and optional instance request pass through the string form, compared to the last space,
 * and the vector form, which holds one argument per item, and the two must agree. The other tests
 * cover the rules around a launch: which instance ids are accepted, which executable paths are
 * refused, and which path is the default. No server runs here and no process is started.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/TempFolder.h"
#include "mmo/messages/MmoAppServerMessages.h"
#include "mmo/messages/MmoInstanceIds.h"
#include "mmo/servers/MapSpawnArguments.h"

namespace Varkendel::MMO {
namespace {

std::vector<std::string> SplitAtSpaces(const std::string& line) {
  std::vector<std::string> items;
  std::istringstream in(line);
  // Extraction skips whole runs of whitespace, so "a  b " gives just "a" and "b". An empty
  // argument would vanish here too, which is why the empty instance id has a test of its own.
  for (std::string item; in >> item;) items.push_back(item);
  return items;
}

RequestSpawnMapMessage Instance(bool overrideRotation) {
  RequestSpawnMapMessage request;
  request.mapId = "Dungeon";
  request.instanceId = "inst_1-b";
  // The expected text prints these floats without trailing zeros: 1.5, -2, 3 and, from the
  // rotation, 0.25.
  request.instanceWarpPosition = {1.5f, -2.0f, 3.0f};
  request.instanceWarpOverrideRotation = overrideRotation;
  request.instanceWarpRotation = {0.0f, 90.0f, 0.25f};
  return request;
}

TEST(MapSpawnArguments, TheLineIsWrittenItemByItemInTheFixedOrder) {
  const MapSpawnTarget defaults{"127.0.0.1", 6000, "127.0.0.1", 8000, false};
  MapSpawnTarget windowed = defaults;
  // This one flag drops both -batchmode and -nographics, which moves -mapId to the front.
  windowed.notSpawnInBatchMode = true;
  const MapSpawnTarget elsewhere{"central.example", 6100, "10.0.0.7", 8003, false};
  const RequestSpawnMapMessage rotated = Instance(true);
  const RequestSpawnMapMessage unrotated = Instance(false);
  const std::string tail =
      "-centralAddress 127.0.0.1 -centralPort 6000 -machineAddress 127.0.0.1 -mapPort 8000 "
      "-startMapServer ";
  const std::string instanceHead =
      "-mapId Dungeon -instanceId inst_1-b -instancePositionX 1.5 -instancePositionY -2 -instancePositionZ 3 ";
  const std::string rotation = "-instanceRotationX 0 -instanceRotationY 90 -instanceRotationZ 0.25 ";
  struct Case {
    const char* what;
    MapSpawnTarget target;
    std::string mapId;
    // Null means a plain map spawn, with no instance arguments in the line at all.
    const RequestSpawnMapMessage* instance;
    std::string line;
  };
  // Without the override its flag leaves an empty place between two spaces, yet the three rotation
  // values are still written. The vector form must not turn that gap into an empty argument.
  const std::vector<Case> cases = {
      {"the defaults", defaults, "Meadow", nullptr, "-batchmode -nographics -mapId Meadow " + tail},
      {"in a window: the map id first", windowed, "Meadow", nullptr, "-mapId Meadow " + tail},
      {"another central server and machine", elsewhere, "Meadow", nullptr,
       "-batchmode -nographics -mapId Meadow -centralAddress central.example -centralPort 6100 -machineAddress "
       "10.0.0.7 -mapPort 8003 -startMapServer "},
      {"an instance with its rotation", defaults, "Dungeon", &rotated,
       "-batchmode -nographics " + instanceHead + "-instanceOverrideRotation " + rotation + tail},
      {"an instance without: two spaces", defaults, "Dungeon", &unrotated,
       "-batchmode -nographics " + instanceHead + " " + rotation + tail},
  };
  for (const Case& c : cases) {
    const std::string line = MapSpawnArgumentString(c.target, c.mapId, c.instance);
    EXPECT_EQ(line, c.line) << c.what;
    // The process gets the same items, one argument each.
    EXPECT_EQ(MapSpawnArgumentVector(c.target, c.mapId, c.instance), SplitAtSpaces(line)) << c.what;
  }
}

TEST(MapSpawnArguments, AnEmptyInstanceIdStaysOneArgument) {
  RequestSpawnMapMessage request = Instance(false);
  request.instanceId.clear();
  const std::vector<std::string> args =
      MapSpawnArgumentVector({"127.0.0.1", 6000, "127.0.0.1", 8000, false}, "Dungeon", &request);
  ASSERT_GE(args.size(), 6u);
  // Two mode flags fill 0 and 1, and -mapId with its value 2 and 3, so the instance id's flag is
  // at 4. Were the empty value dropped, -instancePositionX would move up to 5 and be read as the
  // id.
  EXPECT_EQ(args[4], "-instanceId");
  EXPECT_EQ(args[5], "");
  EXPECT_EQ(args[6], "-instancePositionX");
}

TEST(MapSpawnArguments, InstanceIdsAreLettersDigitsUnderscoresAndDashesUpToTheCap) {
  struct Case {
    std::string id;
    bool safe;
  };
  // The cap is inclusive: an id of exactly kMaxInstanceIdLength characters passes and one more
  // fails. Letters mean ASCII letters, so the two UTF-8 bytes of an accented one are refused.
  const std::vector<Case> cases = {
      {"inst_01-a", true},
      {std::string(kMaxInstanceIdLength, 'a'), true},
      {std::string(kMaxInstanceIdLength + 1, 'a'), false},
      {"", false},
      {"a;rm -rf x", false},
      {"../x", false},
      {"a b", false},
      {"-mapPort", true},  // one argument of its own: it cannot become a flag of the process
      {"x\n", false},
      {"caf\xc3\xa9", false},
      {"$(id)", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSafeInstanceId(c.id), c.safe) << c.id;
}

TEST(MapSpawnArguments, OnlyAnExecutableFileThatIsNoShellIsStarted) {
  TempFolder folder;
  const std::string plain = (folder.Path() / "plain").string();
  // The temporary stream closes at the end of this statement, so the file exists with its content
  // before its mode is set. 0644 has no execute bit: the path is a real file, refused because it
  // cannot be run.
  std::ofstream(plain) << "not a program\n";
  ::chmod(plain.c_str(), 0644);
  struct Case {
    std::string path;
    bool refused;
  };
  const std::vector<Case> cases = {
      {ROADHAVEN_FAKE_MAP_SERVER, false},
      {ROADHAVEN_SERVER_EXE, false},
      {"", true},
      {"/bin/sh", true},
      {"/bin/bash", true},
      {"/usr/bin/env", true},
      {"/bin/echo hi", true},  // a command line is no file
      {folder.Path().string(), true},
      {plain, true},
      {(folder.Path() / "missing").string(), true},
  };
  // The result is an optional reason: a value means refused, no value means the path may be
  // started.
  for (const Case& c : cases) EXPECT_EQ(ExecutableRefusal(c.path).has_value(), c.refused) << c.path;
}

TEST(MapSpawnArguments, TheDefaultMapServerIsTheServerBesideThisExecutable) {
  // Just the directory of the given path counts, as the file name is replaced: ".../bin/other"
  // still leads to ".../bin/roadhaven-server". An empty path stays empty instead of becoming a
  // bare file name.
  EXPECT_EQ(MapServerBeside("/opt/roadhaven/bin/roadhaven-server"), "/opt/roadhaven/bin/roadhaven-server");
  EXPECT_EQ(MapServerBeside("/opt/roadhaven/bin/other"), "/opt/roadhaven/bin/roadhaven-server");
  EXPECT_EQ(MapServerBeside(""), "");
  EXPECT_FALSE(OwnExecutablePath().empty());
}

}  // namespace
}  // namespace Varkendel::MMO
