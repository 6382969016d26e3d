/*
 * Turns coloured runs of text into an RGBA bitmap on the CPU: HarfBuzz picks and places the
 * glyphs, FreeType draws them. Draw loads the face, splits the runs into lines and shapes them all
 * first, because the bitmap can be sized only once the widest line is known; then it copies the
 * glyphs in. LineWidth and Wrap measure by calling Draw itself, so a measured width is the width
 * that will be drawn. ParseColorTags needs no face and produces the runs that Draw takes. Faces
 * stay in faces_ under their path and belong to the one FreeType library opened by the
 * constructor.
 */
#include "engine/window/TextRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/math/Mathf.h"

namespace Engine {

// Owns one FreeType face. The handle stays null when opening failed, and then there is nothing to
// release.
struct TextRaster::Face {
  FT_Face face = nullptr;
  ~Face() {
    if (face) FT_Done_Face(face);
  }
};

namespace {

// A shaped glyph: its index in the face, not a character code, with x in pixels from the line's
// left edge and y in pixels above the baseline.
struct PlacedGlyph {
  uint32_t glyph;
  float x;
  float y;
  Color color;
};

// The width is the sum of the advances so far, so while a line is being shaped it is also the pen
// position for the next glyph.
struct Line {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;
};

// Splits runs at line breaks into lines of runs.
std::vector<std::vector<ColoredRun>> SplitLines(const std::vector<ColoredRun>& runs) {
  // Starting with one line means that no runs at all still give one empty line. "a\n" gives two,
  // the second holding an empty run, which Draw skips while still giving the line its height.
  std::vector<std::vector<ColoredRun>> lines(1);
  for (const ColoredRun& run : runs) {
    size_t start = 0;
    while (true) {
      const size_t end = run.text.find('\n', start);
      lines.back().push_back(
          {run.text.substr(start, end == std::string::npos ? std::string::npos : end - start), run.color});
      if (end == std::string::npos) break;
      lines.emplace_back();
      start = end + 1;
    }
  }
  return lines;
}

// Clamping first keeps the cast in range: 0.5 becomes 127.5 and rounds to 128, while 1.7 becomes
// 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// Decodes the UTF-8 sequence at i and moves i past it; i must be inside the string. The lead byte
// tells how many bytes follow, each adding six bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9. A
// sequence cut off by the end of the string stops there, and i moves by at least one byte, so a
// caller's loop ends.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
  const auto c = static_cast<uint8_t>(s[i]);
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  uint32_t cp = extra == 3 ? c & 0x07u : extra == 2 ? c & 0x0Fu : extra == 1 ? c & 0x1Fu : c;
  ++i;
  for (; extra > 0 && i < s.size(); --extra, ++i) cp = (cp << 6) | (static_cast<uint8_t>(s[i]) & 0x3Fu);
  return cp;
}

}  // namespace

TextRaster::TextRaster() {
  FT_Library library = nullptr;
  // On failure library_ stays null, and Load then reports every face as unreadable.
  if (FT_Init_FreeType(&library) == 0) library_ = library;
}

TextRaster::~TextRaster() {
  // The faces go first: closing the library also frees faces still open in it, and Face's
  // destructor would then release them a second time.
  faces_.clear();
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

std::filesystem::path TextRaster::DefaultFace() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

TextRaster::Face* TextRaster::Load(const std::filesystem::path& file) {
  auto it = faces_.find(file.string());
  if (it != faces_.end()) return it->second.get();
  auto face = std::make_unique<Face>();
  if (!library_ || FT_New_Face(static_cast<FT_Library>(library_), file.c_str(), 0, &face->face) != 0) {
    face->face = nullptr;
  }
  Face* raw = face->face ? face.get() : nullptr;
  // A failure is stored as null, so a bad file is not opened again on later calls. The raw pointer
  // was taken earlier because face is empty after the move.
  faces_[file.string()] = raw ? std::move(face) : nullptr;
  return raw;
}

bool TextRaster::Draw(const std::filesystem::path& file, int32_t pixelSize, const std::vector<ColoredRun>& runs,
                      TextBitmap& out) {
  Face* face = Load(file);
  if (!face) return false;
  FT_Face ft = face->face;
  // One face serves all sizes, so the size is set on every call, and before the HarfBuzz font is
  // created, which takes its scale from the face at that moment.
  FT_Set_Pixel_Sizes(ft, 0, static_cast<FT_UInt>(std::max(1, pixelSize)));
  hb_font_t* font = hb_ft_font_create_referenced(ft);
  // FreeType's metrics count 64ths of a pixel: an ascender of 960 is 15 pixels. The descender is
  // negative below the baseline, hence the sign change.
  const float ascent = static_cast<float>(ft->size->metrics.ascender) / 64.0f;
  const float descent = -static_cast<float>(ft->size->metrics.descender) / 64.0f;
  const float lineHeight = std::max(static_cast<float>(ft->size->metrics.height) / 64.0f, ascent + descent);

  std::vector<Line> lines;
  for (const auto& lineRuns : SplitLines(runs)) {
    Line line;
    for (const ColoredRun& run : lineRuns) {
      if (run.text.empty()) continue;
      hb_buffer_t* buffer = hb_buffer_create();
      hb_buffer_add_utf8(buffer, run.text.data(), static_cast<int>(run.text.size()), 0, -1);
      // The text is in display order already: shape it left to right.
      hb_buffer_guess_segment_properties(buffer);
      // This has to follow the guess, which would pick right to left for Hebrew or Arabic and turn
      // the glyph order round.
      hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
      hb_shape(font, buffer, nullptr, 0);
      unsigned count = 0;
      const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
      const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
      for (unsigned i = 0; i < count; ++i) {
        // Each run is shaped by itself but continues from the pen position the previous run left,
        // so a colour change in mid-line leaves no jump.
        line.glyphs.push_back({info[i].codepoint, line.width + static_cast<float>(pos[i].x_offset) / 64.0f,
                               static_cast<float>(pos[i].y_offset) / 64.0f, run.color});
        line.width += static_cast<float>(pos[i].x_advance) / 64.0f;
      }
      hb_buffer_destroy(buffer);
    }
    lines.push_back(std::move(line));
  }
  hb_font_destroy(font);

  float widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  // The two extra columns are a margin, one on each side, for glyphs that reach slightly past
  // their advance: a widest line of 40.3 gives 41 + 2 = 43.
  out.width = std::max(1, static_cast<int32_t>(std::ceil(widest)) + 2);
  out.height = std::max(1, static_cast<int32_t>(std::ceil(lineHeight * static_cast<float>(lines.size()))));
  out.ascent = static_cast<int32_t>(std::lround(ascent));
  // Zero filling makes the background transparent and clears whatever a reused bitmap held.
  out.rgba.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4, 0);
  for (size_t li = 0; li < lines.size(); ++li) {
    const float baseline = ascent + lineHeight * static_cast<float>(li);
    for (const PlacedGlyph& g : lines[li].glyphs) {
      if (FT_Load_Glyph(ft, g.glyph, FT_LOAD_RENDER) != 0) continue;
      const FT_GlyphSlot slot = ft->glyph;
      const FT_Bitmap& bm = slot->bitmap;
      // The 1 skips the left margin column. In the next line bitmap_top counts upwards from the
      // baseline, so with the baseline at 15 and a bitmap_top of 11 the glyph starts on row 4.
      const int32_t left = static_cast<int32_t>(std::lround(g.x)) + slot->bitmap_left + 1;
      const int32_t top = static_cast<int32_t>(std::lround(baseline - g.y)) - slot->bitmap_top;
      for (unsigned row = 0; row < bm.rows; ++row)
        for (unsigned col = 0; col < bm.width; ++col) {
          const int32_t x = left + static_cast<int32_t>(col), y = top + static_cast<int32_t>(row);
          if (x < 0 || y < 0 || x >= out.width || y >= out.height) continue;
          // Rows are pitch bytes apart, which can be more than the glyph's width.
          const uint8_t coverage = bm.buffer[static_cast<ptrdiff_t>(row) * bm.pitch + col];
          if (!coverage) continue;
          uint8_t* p =
              &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)) * 4];
          const auto alpha = static_cast<uint8_t>(static_cast<float>(coverage) * Mathf::Clamp01(g.color.a));
          // Where glyphs overlap, the stronger alpha wins instead of being blended: coverage 200
          // at half alpha gives 100 and leaves a pixel that already has 120 alone.
          if (alpha < p[3]) continue;
          p[0] = ToByte(g.color.r);
          p[1] = ToByte(g.color.g);
          p[2] = ToByte(g.color.b);
          p[3] = alpha;
        }
    }
  }
  return true;
}

// The result includes Draw's two margin columns, so the empty string is answered first; Draw would
// make it 2 wide.
int32_t TextRaster::LineWidth(const std::filesystem::path& face, int32_t pixelSize, const std::string& plain) {
  if (plain.empty()) return 0;
  TextBitmap bitmap;
  return Draw(face, pixelSize, {{plain, Color::white}}, bitmap) ? bitmap.width : 0;
}

std::string TextRaster::Wrap(const std::filesystem::path& face, int32_t pixelSize, const std::string& text,
                             bool richText, int32_t maxWidth) {
  auto plain = [&](const std::string& rich) {
    std::string out;
    for (const ColoredRun& run : ParseColorTags(rich, Color::white, richText)) out += run.text;
    return out;
  };
  // The bitmap is as wide as its widest line, so one measurement covers a text of several lines.
  // An unreadable face measures 0 and also returns the text unchanged.
  if (maxWidth <= 0 || LineWidth(face, pixelSize, plain(text)) <= maxWidth) return text;
  std::string wrapped;
  size_t lineStart = 0;
  while (lineStart <= text.size()) {
    const size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
    std::string line;  // the words placed on the line so far
    size_t at = lineStart;
    while (at < lineEnd) {
      size_t space = text.find(' ', at);
      if (space == std::string::npos || space > lineEnd) space = lineEnd;
      const std::string word = text.substr(at, space - at);
      const std::string longer = line.empty() ? word : line + ' ' + word;
      // Words are added greedily, and the first on a line is taken unmeasured. If "aa bb" measures
      // 45 and "aa bb cc" 70, a limit of 50 gives "aa bb" and then "cc".
      if (!line.empty() && LineWidth(face, pixelSize, plain(longer)) > maxWidth) {
        wrapped += line + '\n';
        line = word;
      } else {
        line = longer;
      }
      at = space + 1;
    }
    wrapped += line;
    if (lineEnd >= text.size()) break;
    wrapped += '\n';
    lineStart = lineEnd + 1;
  }
  return wrapped;
}

bool TextRaster::TagColor(std::string_view value, Color& color) {
  // The names a colour tag may use besides hex, as "<color=red>".
  struct Named {
    std::string_view name;
    Color32 value;
  };
  // The count must match the entries: a larger one would add entries with empty names, which an
  // empty tag value would match.
  static constexpr std::array<Named, 22> kNames{{
      {"aqua", {0, 255, 255, 255}},        {"black", {0, 0, 0, 255}},      {"blue", {0, 0, 255, 255}},
      {"brown", {165, 42, 42, 255}},       {"cyan", {0, 255, 255, 255}},   {"darkblue", {0, 0, 160, 255}},
      {"fuchsia", {255, 0, 255, 255}},     {"green", {0, 128, 0, 255}},    {"grey", {128, 128, 128, 255}},
      {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},     {"magenta", {255, 0, 255, 255}},
      {"maroon", {128, 0, 0, 255}},        {"navy", {0, 0, 128, 255}},     {"olive", {128, 128, 0, 255}},
      {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}}, {"red", {255, 0, 0, 255}},
      {"silver", {192, 192, 192, 255}},    {"teal", {0, 128, 128, 255}},   {"white", {255, 255, 255, 255}},
      {"yellow", {255, 255, 0, 255}},
  }};
  for (const Named& named : kNames)
    if (value == named.name) {
      color = Color(named.value);
      return true;
    }
  return Color::FromHtml(value, color);
}

// Keeps a stack of colours and starts a new run when the colour changes: "a<color=red>b</color>c"
// gives a in base, b in red and c in base. Without rich text the whole string is one run, even
// when empty; with it, an empty string gives no runs.
std::vector<ColoredRun> TextRaster::ParseColorTags(const std::string& text, const Color& base, bool richText) {
  if (!richText) return {{text, base}};
  std::vector<ColoredRun> runs;
  std::vector<Color> stack{base};
  std::string current;
  size_t i = 0;
  // Must be called before the stack changes, since the gathered text takes the colour on top.
  auto flush = [&] {
    if (!current.empty()) runs.push_back({current, stack.back()});
    current.clear();
  };
  while (i < text.size()) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i);
      if (close != std::string::npos) {
        const std::string tag = text.substr(i + 1, close - i - 1);
        Color parsed;
        if (tag.rfind("color=", 0) == 0 && TagColor(std::string_view(tag).substr(6), parsed)) {
          flush();
          // The base alpha scales the tag's own, so a half-transparent base makes an opaque tag
          // colour 0.5.
          parsed.a *= base.a;
          stack.push_back(parsed);
          i = close + 1;
          continue;
        }
        if (tag == "/color") {
          flush();
          // The base colour at the bottom stays, so a stray closing tag does no more than vanish.
          if (stack.size() > 1) stack.pop_back();
          i = close + 1;
          continue;
        }
        if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" || tag.rfind("size=", 0) == 0) {
          i = close + 1;
          continue;
        }
      }
    }
    // An unknown tag, an unreadable colour or a "<" without ">" ends up here. One character is
    // copied and the scan goes on right behind it, so the tag shows as written.
    current += text[i++];
  }
  flush();
  return runs;
}

// Digits, spaces and punctuation decide nothing, so a number before a Hebrew word still gives
// true. The scan gives up after 4096 code points, and a text without a deciding letter counts as
// left to right.
bool TextRaster::StartsRightToLeft(const std::string& utf8) {
  size_t i = 0;
  for (int n = 0; i < utf8.size() && n < 4096; ++n) {
    const uint32_t cp = NextCodePoint(utf8, i);
    if ((cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF)) return true;
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0x00C0 && cp <= 0x058F)) return false;
  }
  return false;
}

}  // namespace Engine
