// Pictures fetched over HTTP from a loopback server in the test and decoded from PNG: what the
// addresses accept, how rows and colours land in the texture, the limits on size and bytes, and
// every failure reported with nothing half made.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/render/PngImage.h"
#include "engine/web/HttpFetch.h"
#include "engine/web/ImageDownload.h"
#include "support/LoopbackHttpServer.h"
#include "support/PngBytes.h"

namespace Engine {
namespace {

// Views the string's bytes without copying them, so the string must outlive the span.
std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(HttpUrl, TakesOnlyPlainHttpAndHttpsAddresses) {
  // Accepted rows pin the defaults: port 443 for https, 80 for http, and "/" where no path is
  // given. A query stays with the path, a fragment is dropped, and IPv6 brackets are not part of
  // the host. Among the refused, port 70000 doesn't fit 16 bits and would wrap to 4464, and a line
  // break would end the request line early and begin a header.
  struct Case {
    const char* url;
    bool accepted;
    const char* host;
    uint16_t port;
    const char* path;
  } cases[] = {
      {"https://cdn.roadhaven.example/icons/a.png", true, "cdn.roadhaven.example", 443, "/icons/a.png"},
      {"http://127.0.0.1:8080/a.png?size=2#top", true, "127.0.0.1", 8080, "/a.png?size=2"},
      {"http://[::1]:9000", true, "::1", 9000, "/"},
      {"http://host?q", true, "host", 80, "/?q"},
      {"ftp://host/a.png", false, "", 0, ""},
      {"file:///etc/passwd", false, "", 0, ""},
      {"//host/a.png", false, "", 0, ""},
      {"http://user@host/a.png", false, "", 0, ""},
      {"http:///a.png", false, "", 0, ""},
      {"http://host:0/", false, "", 0, ""},
      {"http://host:70000/", false, "", 0, ""},
      {"http://host:/", false, "", 0, ""},
      {"http://host/a b.png", false, "", 0, ""},
      {"http://host/a.png\r\nX-Evil: 1", false, "", 0, ""},
      {"http://[::1/", false, "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::string error;
    const auto parsed = HttpUrl::Parse(c.url, error);
    ASSERT_EQ(parsed.has_value(), c.accepted) << error;
    // Refused rows stop here, so their empty host, port 0 and empty path are placeholders that are
    // not compared.
    if (!parsed) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(parsed->host, c.host);
    EXPECT_EQ(parsed->port, c.port);
    EXPECT_EQ(parsed->path, c.path);
  }
}

TEST(PngImage, RowsLandBottomUpWithTheirColours) {
  // Top row red then green, bottom row blue then half-clear white.
  const std::string png = TestSupport::PngBytes(2, 2, [](int x, int y) -> uint32_t {
    // Colours are packed as red, green, blue, alpha from the high byte down, and y = 0 is the top
    // row. 0xFFFFFF80 is therefore white with alpha 128.
    if (y == 0) return x == 0 ? 0xFF0000FFu : 0x00FF00FFu;
    return x == 0 ? 0x0000FFFFu : 0xFFFFFF80u;
  });
  ASSERT_FALSE(png.empty());
  std::string error;
  const std::unique_ptr<Texture2D> texture = PngImage::Decode(Bytes(png), error);
  ASSERT_NE(texture, nullptr) << error;
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_EQ(texture->Height(), 2);
  // The texture counts rows from the bottom: picture row 0 lands at y = 1 and row 1 at y = 0. Four
  // different colours also expose swapped columns or channels.
  EXPECT_EQ(Color32(texture->GetPixel(0, 1)), Color32(255, 0, 0, 255));
  EXPECT_EQ(Color32(texture->GetPixel(1, 1)), Color32(0, 255, 0, 255));
  EXPECT_EQ(Color32(texture->GetPixel(0, 0)), Color32(0, 0, 255, 255));
  EXPECT_EQ(Color32(texture->GetPixel(1, 0)), Color32(255, 255, 255, 128));
  EXPECT_EQ(texture->Version(), 1u);  // published once, ready to upload
}

TEST(PngImage, RefusesWhatIsNotAWholePictureWithinTheLimit) {
  // Width is the longer side, so it alone decides the limit checks: 7 refuses the picture and 8
  // accepts it, while the height of 4 fits both.
  const std::string png = TestSupport::PngBytes(8, 4, [](int, int) { return 0x336699FFu; });
  struct Case {
    const char* what;
    std::string bytes;
    int32_t maxSide;
  } cases[] = {
      {"no bytes", "", 64},
      {"text", "this is not a picture", 64},
      {"the signature alone", png.substr(0, 8), 64},
      {"cut in half", png.substr(0, png.size() / 2), 64},
      {"wider than the limit", png, 7},
      {"a limit of nothing", png, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(PngImage::Decode(Bytes(c.bytes), error, c.maxSide), nullptr);
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  EXPECT_NE(PngImage::Decode(Bytes(png), error, 8), nullptr) << "exactly at the limit: " << error;
}

TEST(ImageDownload, ServedPicturesArriveAndEveryFailureSaysWhy) {
  TestSupport::LoopbackHttpServer server;
  // Each channel has its own value, so any swap in order shows up, alpha included. The single
  // colour makes the pixel picked later unimportant.
  const std::string icon = TestSupport::PngBytes(4, 4, [](int, int) { return 0x10203040u; });
  server.Serve("/icon.png", icon);
  server.Serve("/missing.png", "not here", 404, "text/plain");
  server.Serve("/moved.png", "", 302, "text/plain");
  // Status 200 means the fetch itself succeeds, leaving the decoder to refuse the body.
  server.Serve("/page.html", "<html></html>", 200, "text/html");
  // At more than 4096 bytes this is over the 2048 cap. It doesn't start as a PNG either, yet the
  // expected error names the size, so the cap must take effect before decoding.
  server.Serve("/huge.png", std::string(4096, 'x') + icon);

  struct Case {
    const char* what;
    std::string url;
    bool arrives;
    const char* errorHas;
  } cases[] = {
      {"a served picture", server.Url("/icon.png"), true, ""},
      {"a missing one", server.Url("/missing.png"), false, "404"},
      {"a redirect, not followed", server.Url("/moved.png"), false, "302"},
      {"a page that is no picture", server.Url("/page.html"), false, "not a PNG"},
      {"more bytes than the cap", server.Url("/huge.png"), false, "larger than 2048 bytes"},
      {"an address of another scheme", "ftp://127.0.0.1/icon.png", false, "http"},
  };
  ImageDownload::Settings settings;
  settings.fetch.maxBytes = 2048;
  // Shorter than the 10 second wait below, so a stalled fetch can end with its own error before
  // the wait gives up.
  settings.fetch.timeout = std::chrono::milliseconds(5000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::shared_ptr<ImageDownload> download = ImageDownload::Start(c.url, settings);
    ASSERT_TRUE(download->WaitFor(std::chrono::milliseconds(10000)));
    EXPECT_TRUE(download->IsDone());
    const std::shared_ptr<const Texture2D> texture = download->TakeTexture();
    // Success and failure exclude each other: a texture comes with an empty error, and no texture
    // comes with text containing the row's fragment.
    EXPECT_EQ(texture != nullptr, c.arrives) << download->Error();
    if (texture) {
      EXPECT_EQ(texture->Width(), 4);
      EXPECT_EQ(Color32(texture->GetPixel(3, 0)), Color32(0x10, 0x20, 0x30, 0x40));
      EXPECT_TRUE(download->Error().empty());
      EXPECT_EQ(download->TakeTexture(), nullptr);  // taken once
    } else {
      EXPECT_NE(download->Error().find(c.errorHas), std::string::npos) << download->Error();
    }
  }
  // Six downloads start, but the ftp address is refused before any connection, leaving one request
  // for each of the five served paths. A retry would raise the count.
  EXPECT_EQ(server.requests.load(), 5);  // the refused address never went out
}

}  // namespace
}  // namespace Engine
