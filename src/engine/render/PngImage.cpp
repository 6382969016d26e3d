/*
 * Decodes a PNG held in memory into a texture through libpng's simplified API. The signature and
 * then the header are checked before the pixels are read, so the side limit applies before the
 * pixel buffer is allocated. A failure returns null with the reason in the error string, which is
 * empty on success.
 */
#include "engine/render/PngImage.h"

#include <png.h>

#include <vector>

namespace Engine {

namespace {

// Frees libpng's reading state on every way out.
struct ImageReader {
  png_image image{};
  ImageReader() {
    // libpng requires the version to be set and opaque to be null before a read begins.
    image.version = PNG_IMAGE_VERSION;
    image.opaque = nullptr;
  }
  ~ImageReader() { png_image_free(&image); }
  ImageReader(const ImageReader&) = delete;
  ImageReader& operator=(const ImageReader&) = delete;
  std::string Message() const { return image.message[0] ? std::string(image.message) : std::string("unknown error"); }
};

}  // namespace

std::unique_ptr<Texture2D> PngImage::Decode(std::span<const uint8_t> bytes, std::string& error, int32_t maxSide) {
  error.clear();
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    error = "not a PNG picture";
    return nullptr;
  }
  ImageReader reader;
  if (!png_image_begin_read_from_memory(&reader.image, bytes.data(), bytes.size())) {
    error = "damaged PNG picture: " + reader.Message();
    return nullptr;
  }
  const uint32_t width = reader.image.width;
  const uint32_t height = reader.image.height;
  if (width < 1 || height < 1 || maxSide < 1 || width > static_cast<uint32_t>(maxSide) ||
      height > static_cast<uint32_t>(maxSide)) {
    error = "PNG picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels is larger than " +
            std::to_string(maxSide) + " pixels a side";
    return nullptr;
  }
  // The format must be set before the buffer is sized, since PNG_IMAGE_SIZE depends on it; RGBA
  // takes four bytes a pixel.
  reader.image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(reader.image));
  if (!png_image_finish_read(&reader.image, nullptr, rgba.data(), 0, nullptr)) {
    error = "damaged PNG picture: " + reader.Message();
    return nullptr;
  }
  auto texture = std::make_unique<Texture2D>(static_cast<int32_t>(width), static_cast<int32_t>(height));
  const auto w = static_cast<int32_t>(width);
  const auto h = static_cast<int32_t>(height);
  for (int32_t row = 0; row < h; ++row) {
    const uint8_t* in = &rgba[static_cast<size_t>(row) * width * 4];
    // PNG rows run from the top down, so they are written in reverse: in a picture 4 pixels high,
    // row 0 goes to y 3.
    for (int32_t x = 0; x < w; ++x, in += 4)
      texture->SetPixel(x, h - 1 - row, Color(Color32(in[0], in[1], in[2], in[3])));
  }
  texture->Apply();
  return texture;
}

}  // namespace Engine
