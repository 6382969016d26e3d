// Where the headless multi-server client takes the password from: a file only its owner may
// read, the standard input or the environment, never the command line.

#include "app/MmoPassword.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/TempFolder.h"

namespace Roadhaven {
namespace {

// One row of the source table. A row expects either a password or a refusal: with a non-null
// password the refusal text is not looked at, and with a null one it must occur in the message.
struct PasswordCase {
  const char* name;
  const char* fileText;  // null: no file given
  // Applied when fileText is set; rows without a file put 0 here.
  mode_t mode;
  bool input;
  const char* inputText;
  const char* environment;  // null: unset
  const char* password;     // null: refused
  const char* refusal;      // a part of the refusal
};

TEST(MmoPasswordTest, TheSourcesGiveThePasswordOrSayWhyNot) {
  // The first row also sets the environment and still expects the file's text, so the file ranks
  // above it, and the input row shows the same for standard input. Just the first line counts:
  // "battery staple\r\nmore" gives "battery staple", with the carriage return dropped too.
  const std::vector<PasswordCase> cases = {
      {"owner-only file", "correct horse\nsecond line", 0600, false, "", "from-env", "correct horse", ""},
      {"group-readable file", "correct horse\n", 0640, false, "", nullptr, nullptr,
       "readable by its group or by others"},
      {"world-readable file", "correct horse\n", 0604, false, "", nullptr, nullptr,
       "readable by its group or by others"},
      {"empty file", "\n", 0600, false, "", nullptr, nullptr, "holds no secret on its first line"},
      {"file and input", "correct horse\n", 0600, true, "x\n", nullptr, nullptr, "not both"},
      {"input", nullptr, 0, true, "battery staple\r\nmore", "from-env", "battery staple", ""},
      {"empty input", nullptr, 0, true, "", "from-env", nullptr, "first line is empty"},
      {"environment", nullptr, 0, false, "", "from-env", "from-env", ""},
      {"nothing", nullptr, 0, false, "", "", nullptr, "ROADHAVEN_PASSWORD"},
  };
  for (const PasswordCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    MmoPasswordSource source;
    source.input = c.input;
    if (c.fileText) {
      source.file = (folder.Path() / "password").string();
      std::ofstream(source.file) << c.fileText;
      // The mode a new file gets depends on the process umask, so the bits under test are set
      // explicitly afterwards.
      ASSERT_EQ(::chmod(source.file.c_str(), c.mode), 0);
    }
    std::istringstream in(c.inputText);
    const Varkendel::MMO::EnvironmentLookup environment = [&c](const std::string& name) -> std::optional<std::string> {
      // An empty string is handed on as a set variable. The "nothing" row relies on this to show
      // that an empty value is refused as well.
      if (name != MmoPasswordSource::kEnvironmentName || !c.environment) return std::nullopt;
      return std::string(c.environment);
    };
    // Starts non-empty so that the check for an empty password after a refusal proves that the
    // call cleared it.
    std::string password = "left over";
    const std::optional<std::string> refusal = ReadMmoPassword(source, in, environment, password);
    if (c.password) {
      EXPECT_FALSE(refusal.has_value()) << *refusal;
      EXPECT_EQ(password, c.password);
    } else {
      ASSERT_TRUE(refusal.has_value());
      EXPECT_NE(refusal->find(c.refusal), std::string::npos) << *refusal;
      EXPECT_TRUE(password.empty());
      // A refusal names the source, never what it held.
      EXPECT_EQ(refusal->find("correct horse"), std::string::npos);
    }
  }
}

TEST(MmoPasswordTest, APasswordOptionOnTheCommandLineIsRefused) {
  const std::vector<std::vector<const char*>> refused = {{"roadhaven", "--password", "x"},
                                                         {"roadhaven", "--mmo", "--password=x"}};
  for (const auto& args : refused)
    EXPECT_TRUE(PasswordOnCommandLine(static_cast<int>(args.size()), args.data()).has_value()) << args.back();
  // Two of these options begin with "--password" and must still pass, so matching on that prefix
  // alone would refuse too much.
  const std::vector<const char*> taken = {"roadhaven", "--password-file", "f", "--password-stdin", "--user", "fern"};
  EXPECT_FALSE(PasswordOnCommandLine(static_cast<int>(taken.size()), taken.data()).has_value());
}

}  // namespace
}  // namespace Roadhaven
