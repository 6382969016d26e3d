/*
 * Tests three small services that face the platform: sharing a screenshot, opening web addresses,
 * and the application version. The first two pass their work to a replaceable backend, so the
 * tests install local or fake ones and look at what arrived there. Share results come back through
 * the world's main loop, whereas opening an address answers at once with a bool.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/services/ApplicationInfo.h"
#include "engine/services/LocalPlatformBackends.h"
#include "engine/services/ServiceTestSupport.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/UrlOpener.h"

namespace Engine {
namespace {

TEST(ShareSheet, TheCompletionGetsTheResultCodeOnTheMainLoop) {
  Testing::TempFolder folder;
  Testing::WriteText(folder / "shot.png", "png");
  World world;
  ShareSheet& sheet = world.Service<ShareSheet>();
  auto backend = std::make_unique<LocalShareBackend>();
  // Ownership moves to the sheet below. The plain pointer lets the test read the recorded
  // requests, and is used only until the next SetBackend.
  LocalShareBackend* local = backend.get();
  sheet.SetBackend(std::move(backend));

  std::vector<ShareResultCode> codes;
  LogCapture capture;
  sheet.Show({folder / "shot.png", ""}, [&](ShareResultCode c) { codes.push_back(c); });
  sheet.Show({folder / "missing.png", ""}, [&](ShareResultCode c) { codes.push_back(c); });
  // Even a share that fails at once does not call back from inside Show; both results wait for the
  // step and then arrive in call order.
  EXPECT_TRUE(codes.empty());
  world.Step(0.016f);
  EXPECT_EQ(codes, (std::vector<ShareResultCode>{ShareResultCode::Shared, ShareResultCode::Failed}));
  // The missing file was still handed to the backend, so there are two requests although one of
  // them failed.
  ASSERT_EQ(local->requests.size(), 2u);
  EXPECT_EQ(local->requests[0].screenshot, folder / "shot.png");
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "shot.png"));

  auto fake = std::make_unique<FakeShareBackend>();
  fake->result = ShareResultCode::Dismissed;
  sheet.SetBackend(std::move(fake));
  sheet.Show({folder / "shot.png", ""}, [&](ShareResultCode c) { codes.push_back(c); });
  world.Step(0.016f);
  EXPECT_EQ(codes.back(), ShareResultCode::Dismissed);
  EXPECT_STREQ(ToString(codes.back()), "Dismissed");
}

TEST(UrlOpener, OpensOnlyWebAddressesAndTheConfiguredStorePage) {
  World world;
  UrlOpener& urls = world.Service<UrlOpener>();
  auto backend = std::make_unique<LocalUrlBackend>();
  LocalUrlBackend* local = backend.get();
  urls.SetBackend(std::move(backend));

  EXPECT_FALSE(urls.OpenStoreRatingPage()) << "no store page address is set";
  urls.SetStorePageUrl("https://store.example/app/roadhaven");
  EXPECT_TRUE(urls.OpenStoreRatingPage());

  struct Case {
    const char* url;
    bool opened;
  } cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///etc", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {"--help", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(urls.OpenUrl(c.url), c.opened);
  }
  // Exactly the accepted addresses, in call order. The refused ones and the early store page call
  // never reached the backend.
  EXPECT_EQ(local->opened, (std::vector<std::string>{"https://store.example/app/roadhaven",
                                                     "https://example.org/privacy", "http://example.org"}));

  auto fake = std::make_unique<FakeUrlBackend>();
  fake->result = false;
  urls.SetBackend(std::move(fake));
  // The address itself is valid, so this false can only stem from the backend's own result.
  EXPECT_FALSE(urls.OpenUrl("https://example.org")) << "a backend failure is reported";
}

TEST(ApplicationInfo, VersionIsTheBuildsUnlessSet) {
  World world;
  ApplicationInfo& app = world.Service<ApplicationInfo>();
  EXPECT_EQ(app.Version(), ROADHAVEN_VERSION);
  EXPECT_FALSE(app.Version().empty());
  // Replaces the build's version for this World's service.
  app.SetVersion("1.2.3");
  EXPECT_EQ(app.Version(), "1.2.3");
}

}  // namespace
}  // namespace Engine
