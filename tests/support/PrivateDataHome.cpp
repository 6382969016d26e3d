// Every test program keeps the player's data folder (preferences, saves, the cloud copy) in a
// fresh temporary folder of its own, removed when it ends: tests never read or write the data of
// the user who runs them, and test programs running side by side never share a preference
// database (whose lock the slower one would wait on, and fail).

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PrivateDataHome {
 public:
  PrivateDataHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "roadhaven-test-data-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;  // then the default folder, as before
    folder_ = pattern;
    setenv("XDG_DATA_HOME", folder_.c_str(), 1);
  }
  ~PrivateDataHome() {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  PrivateDataHome(const PrivateDataHome&) = delete;
  PrivateDataHome& operator=(const PrivateDataHome&) = delete;

 private:
  std::string folder_;
};

const PrivateDataHome privateDataHome;

}  // namespace
