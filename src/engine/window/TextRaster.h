#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"

namespace Engine {

// A run of text in one colour, as the rich-text colour tags split a label.
struct ColoredRun {
  std::string text;
  Color color;
};

// A label drawn into pixels: RGBA rows from the top, the glyphs' coverage in their run's colour.
struct TextBitmap {
  int32_t width = 0;
  int32_t height = 0;
  int32_t ascent = 0;  // pixels from the top to the baseline
  std::vector<uint8_t> rgba;
};

// Text drawn through FreeType, shaped by HarfBuzz (kerning, ligatures, the joined forms the
// localisation's right-to-left output carries). Faces are loaded once per file.
class TextRaster {
 public:
  TextRaster();
  ~TextRaster();
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;

  // One line per "\n"; lines are laid out left to right in display order. False when the face
  // file cannot be read as a font.
  bool Draw(const std::filesystem::path& face, int32_t pixelSize, const std::vector<ColoredRun>& runs, TextBitmap& out);

  // `text` with a line break in place of the space before each word that would run its line past
  // `maxWidth` pixels; a word wider than that keeps a line of its own, whole. The text's own line
  // breaks stay; rich-text tags take no room.
  std::string Wrap(const std::filesystem::path& face, int32_t pixelSize, const std::string& text, bool richText,
                   int32_t maxWidth);
  // How wide the line's letters draw, in pixels (0 for an empty line or a face that cannot be read).
  int32_t LineWidth(const std::filesystem::path& face, int32_t pixelSize, const std::string& plain);

  // "<color=#RRGGBB[AA]>...</color>" or "<color=red>...</color>" as runs over `base`; other tags
  // (b, i, size) are dropped.
  static std::vector<ColoredRun> ParseColorTags(const std::string& text, const Color& base, bool richText);
  // A colour tag's value: one of the common colour names, else hex as Color::FromHtml reads it.
  static bool TagColor(std::string_view value, Color& color);
  // The first letter with a direction reads right to left (Hebrew, Arabic and their forms).
  static bool StartsRightToLeft(const std::string& utf8);
  // The face every label uses unless its language names another: DejaVu Sans from Debian.
  static std::filesystem::path DefaultFace();

 private:
  struct Face;
  Face* Load(const std::filesystem::path& file);
  void* library_ = nullptr;
  std::map<std::string, std::unique_ptr<Face>> faces_;
};

}  // namespace Engine
