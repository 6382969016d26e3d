/*
 * Checks when the process-wide crash reporter writes a file: not before a folder is set, to a new
 * file for each report while capture is on, and not after capture is turned off. The fixture
 * resets that shared instance around the case, so neither folder nor flag leaks into other tests.
 */
#include "engine/services/CrashReports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/storage/TempFolder.h"

namespace Engine {
namespace {

// The reports are the process's: each case starts from capture on and no folder, and leaves it so.
class CrashReportsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    CrashReports::Instance().SetCaptureUnhandledExceptions(true);
    CrashReports::Instance().SetFolder({}, {});
  }
  // TearDown runs before members are destroyed, so the reporter has let go of this folder before
  // it goes away.
  TempFolder data;
};

TEST_F(CrashReportsTest, AnUnhandledExceptionIsWrittenWhileCaptureIsOn) {
  CrashReports& reports = CrashReports::Instance();
  EXPECT_TRUE(reports.ReportUnhandled("no folder yet").empty());

  reports.SetFolder(data.Path() / "crash-reports", "1.2.3");
  const std::filesystem::path file = reports.ReportUnhandled("content folder cannot be read");
  ASSERT_FALSE(file.empty());
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("version: 1.2.3\n"), std::string::npos) << text;
  EXPECT_NE(text.find("unhandled: content folder cannot be read\n"), std::string::npos) << text;
  EXPECT_NE(reports.ReportUnhandled("again"), file) << "a second report does not overwrite the first";

  reports.SetCaptureUnhandledExceptions(false);
  EXPECT_TRUE(reports.ReportUnhandled("after the start").empty());
  size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(data.Path() / "crash-reports")) ++files;
  // Four calls, two files: the first had no folder and the last came with capture off.
  EXPECT_EQ(files, 2u);
}

}  // namespace
}  // namespace Engine
