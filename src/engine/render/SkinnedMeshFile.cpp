/*
 * Parses skin text into a mesh in a single pass, then checks the whole. Each line is split into
 * words and handed to the handler for its record kind, which checks the values before storing
 * them. The first error stops the reading and is the one reported. References between records are
 * checked only at the end, so bones, vertices and faces may come in any order after the header.
 */
#include "engine/render/SkinnedMeshFile.h"

#include <charconv>
#include <cmath>
#include <set>
#include <vector>

namespace Engine {

namespace {

// The most bones a mesh may name (the bone numbers of a vertex are 16-bit).
constexpr size_t kMostBones = 1024;

// The words are views into `line`, so they are valid only as long as the text is. A carriage
// return counts as a blank, so files with Windows line ends read the same.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    // Trailing blanks leave end == at, so an empty word is never stored and callers may read a
    // word's first character.
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// The whole word must be used up, so "1.5x" fails. from_chars ignores the locale but accepts "inf"
// and "nan", hence the isfinite test.
bool Number(std::string_view word, float& out) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// An unsigned from_chars takes no minus sign, so "-1" fails, as does a value that does not fit 32
// bits.
bool Index(std::string_view word, uint32_t& out) {
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// "#FF8000" gives 1, 128 / 255 (about 0.5) and 0, with alpha 1. A character that is not a hex
// digit stops from_chars before the end and fails the word.
bool Colour(std::string_view word, Color& out) {
  if (word.size() != 7 || word[0] != '#') return false;
  uint32_t value = 0;
  const char* end = word.data() + word.size();
  const auto [ptr, ec] = std::from_chars(word.data() + 1, end, value, 16);
  if (ec != std::errc() || ptr != end) return false;
  out = Color(static_cast<float>((value >> 16) & 255) / 255.0f, static_cast<float>((value >> 8) & 255) / 255.0f,
              static_cast<float>(value & 255) / 255.0f, 1.0f);
  return true;
}

// Holds the state of one parse. The error, line number and header flag are never reset, so each
// text needs a new Reader.
class Reader {
 public:
  std::shared_ptr<SkinnedMesh> Read(std::string_view text, std::string& error) {
    mesh_ = std::make_shared<SkinnedMesh>();
    size_t at = 0;
    // `<=` gives an empty text one pass too. A last line without a newline sets `at` to size + 1,
    // which ends the loop; after a final newline one more empty line is read and skipped.
    while (at <= text.size() && error_.empty()) {
      size_t end = text.find('\n', at);
      if (end == std::string_view::npos) end = text.size();
      ++line_;
      Record(Words(text.substr(at, end - at)));
      at = end + 1;
    }
    if (error_.empty()) Finish();
    if (!error_.empty()) {
      error = error_;
      return nullptr;
    }
    return mesh_;
  }

 private:
  // Fail adds the current line number; Finish calls Refuse directly, since its faults belong to no
  // single line.
  void Fail(const std::string& why) { Refuse("line " + std::to_string(line_) + ": " + why); }
  void Refuse(const std::string& why) {
    if (error_.empty()) error_ = why;
  }

  void Record(const std::vector<std::string_view>& words) {
    // Tested before the header, so comments and empty lines may precede it.
    if (words.empty() || words[0].front() == '#') return;
    if (!header_) {
      if (words.empty() || words[0] != "skin") return Fail("the file does not start with 'skin 1'");
      // The version is tested before the counts, so a file of another version is reported as that,
      // however its header goes on.
      if (words.size() < 2 || words[1] != "1")
        return Fail("skin format version " + std::string(words.size() < 2 ? "" : words[1]) + " is not known");
      if (words.size() != 5 || !Index(words[2], counts_[0]) || !Index(words[3], counts_[1]) ||
          !Index(words[4], counts_[2]))
        return Fail("the header gives the counts of bones, vertices and triangles");
      header_ = true;
      return;
    }
    if (words[0] == "bone") return Bone(words);
    if (words[0] == "v") return Vertex(words);
    if (words[0] == "f") return Face(words);
    Fail("a record of unknown kind '" + std::string(words[0]) + "'");
  }

  // The 18 words are the kind, the path and the matrix, so a path cannot contain blanks. The path
  // and matrix are stored together at the end, which keeps both lists on the same numbering.
  void Bone(const std::vector<std::string_view>& words) {
    if (words.size() != 18) return Fail("a bone has a path and 16 numbers");
    if (mesh_->bones.size() >= kMostBones) return Fail("more than " + std::to_string(kMostBones) + " bones");
    const std::string path(words[1]);
    if (!paths_.insert(path).second) return Fail("bone '" + path + "' is listed twice");
    Matrix4x4 m;
    for (int32_t k = 0; k < 16; ++k) {
      float value = 0;
      if (!Number(words[2 + k], value)) return Fail("a bone's matrix holds '" + std::string(words[2 + k]) + "'");
      // Row by row: number 6 goes to m(1, 2).
      m(k / 4, k % 4) = value;
    }
    mesh_->bones.push_back(path);
    mesh_->bindposes.push_back(m);
  }

  void Vertex(const std::vector<std::string_view>& words) {
    // Position, normal, colour, then one to four pairs of bone and weight.
    if (words.size() < 10 || words.size() > 16 || (words.size() - 8) % 2 != 0)
      return Fail("a vertex has a position, a normal, a colour and one to four bones with weights");
    float v[6];
    for (int32_t k = 0; k < 6; ++k)
      if (!Number(words[1 + k], v[k])) return Fail("a vertex holds '" + std::string(words[1 + k]) + "'");
    Color colour;
    if (!Colour(words[7], colour)) return Fail("a vertex's colour '" + std::string(words[7]) + "' is not #RRGGBB");
    BoneWeights w;
    float sum = 0;
    // Pairs start at word 8: 10 words hold one pair and 16 hold four, which fills the slots of
    // BoneWeights.
    for (size_t k = 0; 8 + 2 * k < words.size(); ++k) {
      uint32_t bone = 0;
      float weight = 0;
      if (!Index(words[8 + 2 * k], bone)) return Fail("a vertex names bone '" + std::string(words[8 + 2 * k]) + "'");
      if (!Number(words[9 + 2 * k], weight) || weight < 0)
        return Fail("a vertex's weight '" + std::string(words[9 + 2 * k]) + "' is not a number of zero or more");
      // Tested before the cast to 16 bits, where 65536 would become bone 0. Whether the bone
      // exists is left to Finish.
      if (bone >= kMostBones) return Fail("a vertex names bone " + std::to_string(bone));
      w.bones[k] = static_cast<uint16_t>(bone);
      w.weights[k] = weight;
      sum += weight;
    }
    // Finite weights can still add up to infinity, so the sum is tested too. Weights 3 and 1
    // become 0.75 and 0.25, and unused slots stay 0.
    if (!(sum > 0) || !std::isfinite(sum)) return Fail("a vertex's weights add up to nothing");
    for (float& weight : w.weights) weight /= sum;
    mesh_->rest.vertices.push_back({v[0], v[1], v[2]});
    mesh_->rest.normals.push_back({v[3], v[4], v[5]});
    mesh_->rest.colors.push_back(colour);
    mesh_->weights.push_back(w);
  }

  void Face(const std::vector<std::string_view>& words) {
    if (words.size() != 4) return Fail("a face has three vertices");
    for (int32_t k = 1; k < 4; ++k) {
      uint32_t index = 0;
      if (!Index(words[k], index)) return Fail("a face names vertex '" + std::string(words[k]) + "'");
      mesh_->rest.triangles.push_back(index);
    }
  }

  // What can only be checked once every record is read: the vertices' bones and the faces'
  // vertices exist.
  void Finish() {
    // Reached without a header when the text holds only empty lines and comments.
    if (!header_) return Refuse("the file does not start with 'skin 1'");
    // `triangles` holds three indices per face, so a header count of 2 needs 6. Widening the count
    // first keeps the product from wrapping at 32 bits where size_t is larger.
    if (mesh_->bones.size() != counts_[0] || mesh_->rest.vertices.size() != counts_[1] ||
        mesh_->rest.triangles.size() != size_t{counts_[2]} * 3)
      return Refuse("the file is cut short or holds other records than its header counts: " +
                    std::to_string(mesh_->bones.size()) + " bones, " + std::to_string(mesh_->rest.vertices.size()) +
                    " vertices and " + std::to_string(mesh_->rest.triangles.size() / 3) + " triangles for " +
                    std::to_string(counts_[0]) + ", " + std::to_string(counts_[1]) + " and " +
                    std::to_string(counts_[2]));
    if (mesh_->bones.empty()) return Refuse("the mesh has no bone");
    if (mesh_->rest.triangles.empty()) return Refuse("the mesh has no triangle");
    // Only slots with a positive weight are tested, since SkinnedMesh::Pose skips the others.
    for (const BoneWeights& w : mesh_->weights)
      for (size_t k = 0; k < w.bones.size(); ++k)
        if (w.weights[k] > 0 && w.bones[k] >= mesh_->bones.size())
          return Refuse("a vertex names bone " + std::to_string(w.bones[k]) + " of " +
                        std::to_string(mesh_->bones.size()));
    for (uint32_t index : mesh_->rest.triangles)
      if (index >= mesh_->rest.vertices.size())
        return Refuse("a face names vertex " + std::to_string(index) + " of " +
                      std::to_string(mesh_->rest.vertices.size()));
  }

  std::shared_ptr<SkinnedMesh> mesh_;
  // Bone paths seen so far, to catch one listed twice.
  std::set<std::string> paths_;
  std::string error_;
  // Raised before each line is handled, so the first line is 1.
  size_t line_ = 0;
  // The header's counts: bones, vertices, triangles.
  uint32_t counts_[3] = {};
  bool header_ = false;
};

}  // namespace

std::shared_ptr<SkinnedMesh> SkinnedMeshFile::Parse(std::string_view text, std::string& error) {
  return Reader().Read(text, error);
}

}  // namespace Engine
