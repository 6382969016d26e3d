/*
 * Brings the computed arrays in a race template's JSON up to date while keeping its other values
 * and key order. Refresh loads the template into the world, computes the arrays from its one
 * manager and works out that manager's path in the object tree. Apply then parses the file's text,
 * follows the path to the same object, sets the fields and lays the whole document out again. The
 * new text is compared with the old, and only a difference leads to a write. Parsing keeps keys in
 * file order, which that comparison relies on.
 */
#include "app/TrackTemplateFile.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PersistentDataFolder.h"
#include "systems/racing/WayPointsManager.h"

namespace GameAssets::Scripts::Data {

namespace {

// Keys keep the order the file has them in.
using Json = nlohmann::ordered_json;

// Deeper than any template; keeps a crafted file from exhausting the stack while it is written.
constexpr int kMaxDepth = 64;

// A value on one line, spaced as the generators write it: ", " and ": ".
void Inline(const Json& v, std::ostringstream& out) {
  if (v.is_object()) {
    out << '{';
    bool first = true;
    for (const auto& [key, value] : v.items()) {
      // Dumping the key as a JSON string adds the quotes and escapes it.
      out << (first ? "" : ", ") << Json(key).dump() << ": ";
      Inline(value, out);
      first = false;
    }
    out << '}';
  } else if (v.is_array()) {
    out << '[';
    for (size_t i = 0; i < v.size(); ++i) {
      if (i) out << ", ";
      Inline(v[i], out);
    }
    out << ']';
  } else {
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
    // default handler would throw.
    out << v.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

// An object node: on one line, its children each on their own lines below it.
void Node(const Json& node, int indent, std::ostringstream& out) {
  // `indent` counts steps of two spaces: the root's children get 2, so four spaces, and their
  // children 4, so eight.
  const std::string pad(static_cast<size_t>(indent) * 2, ' ');
  const auto kids = node.is_object() ? node.find("children") : node.end();
  if (kids == node.end() || !kids->is_array() || kids->empty()) {
    out << pad;
    Inline(node, out);
    return;
  }
  out << pad << '{';
  for (const auto& [key, value] : node.items()) {
    // Left out here and written last, wherever the key stood in the object. The children always
    // follow, so each other value can end in a comma.
    if (key == "children") continue;
    out << Json(key).dump() << ": ";
    Inline(value, out);
    out << ", ";
  }
  out << "\"children\": [\n";
  for (size_t i = 0; i < kids->size(); ++i) {
    if (i) out << ",\n";
    Node((*kids)[i], indent + 2, out);
  }
  out << '\n' << pad << "]}";
}

// The callers pass objects only. An empty list counts as a child list here, while Node writes an
// object with an empty one on a single line.
bool HasChildList(const Json& node) {
  const auto kids = node.find("children");
  return kids != node.end() && kids->is_array();
}

// The root: a key a line, the children last, each on its own lines.
std::string Layout(const Json& root) {
  std::ostringstream out;
  out << "{\n";
  const bool children = HasChildList(root);
  // Stays true when the root has no key but its children, and then no comma is written before
  // them.
  bool first = true;
  for (const auto& [key, value] : root.items()) {
    if (children && key == "children") continue;
    out << (first ? "" : ",\n") << "  " << Json(key).dump() << ": ";
    Inline(value, out);
    first = false;
  }
  if (children) {
    out << (first ? "" : ",\n") << "  \"children\": [\n";
    const Json& kids = root["children"];
    for (size_t i = 0; i < kids.size(); ++i) {
      if (i) out << ",\n";
      Node(kids[i], 2, out);
    }
    out << "\n  ]";
  }
  out << "\n}\n";
  return out.str();
}

// A missing key and a value that is no string both give an empty string, so callers can compare
// without checking the type.
std::string StringField(const Json& node, const char* key) {
  const auto it = node.find(key);
  return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Walks down one name at a time and takes the first child that matches. "Road/Points" looks for
// "Road" among the root's children, then for "Points" among that one's; an empty path gives the
// root itself. The pointer leads into `root` and lasts only while the tree is not restructured.
Json* FindNode(Json& root, const std::string& path) {
  Json* at = &root;
  std::string_view rest = path;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    Json* next = nullptr;
    // `contains` is asked first because `[]` on a non-const object would insert a missing key and
    // so change the file.
    if (at->is_object() && at->contains("children") && (*at)["children"].is_array())
      for (Json& child : (*at)["children"])
        if (child.is_object() && StringField(child, "name") == name) {
          next = &child;
          break;
        }
    if (!next) return nullptr;
    at = next;
  }
  return at;
}

// Floats as the generators round them, so an unchanged line rewrites to the same text.
Json Rounded(const std::vector<float>& values) {
  Json a = Json::array();
  for (float v : values) {
    const double d = v;
    // Four decimals are kept: 1.23456 becomes 1.2346, and 0.1f, which widens to about
    // 0.1000000015, becomes 0.1. Values that are not finite or reach 1e12 skip the rounding.
    a.push_back(std::isfinite(d) && std::fabs(d) < 1e12 ? std::round(d * 1e4) / 1e4 : d);
  }
  return a;
}

}  // namespace

// Edits only its own parsed copy and sets `out` at the very end, so a failure leaves `out` as it
// was. Existing keys keep their place when assigned; missing ones are added at the end of the
// manager.
bool TrackTemplateFile::Apply(const std::string& text, const std::string& managerPath,
                              const Racing::ProcessedTrack& arrays, std::string& out, std::string& error) {
  // Values nested too deep are dropped while reading and the file refused.
  bool tooDeep = false;
  const Json::parser_callback_t limit = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    if (depth <= kMaxDepth) return true;
    tooDeep = true;
    return false;
  };
  // The last argument turns exceptions off, so a syntax error gives a discarded value, caught
  // below.
  Json root = Json::parse(text, limit, false);
  // Tested before the root's type: dropping deep values can still leave a valid object, which
  // would be written back without them.
  if (tooDeep) {
    error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return false;
  }
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return false;
  }
  Json* node = FindNode(root, managerPath);
  if (!node) {
    error = "no object '" + managerPath + "'";
    return false;
  }
  Json* manager = nullptr;
  if (node->contains("components") && (*node)["components"].is_array())
    for (Json& c : (*node)["components"])
      if (c.is_object() && StringField(c, "type") == "WayPointsManager") manager = &c;
  if (!manager) {
    error = "object '" + managerPath + "' has no WayPointsManager";
    return false;
  }
  (*manager)["dataNotProcessed"] = false;
  (*manager)["SegmentDistanceFromStart1"] = Rounded(arrays.SegmentDistanceFromStart1);
  (*manager)["radius1"] = Rounded(arrays.radius1);
  (*manager)["radiusHill1"] = Rounded(arrays.radiusHill1);
  (*manager)["radiusPit1"] = Rounded(arrays.radiusPit1);
  (*manager)["currentWaypointLeft1"] = arrays.currentWaypointLeft1;
  (*manager)["currentWaypointRight1"] = arrays.currentWaypointRight1;
  out = Layout(root);
  return true;
}

TrackTemplateFile::Outcome TrackTemplateFile::Refresh(Engine::World& world, const std::filesystem::path& file,
                                                      bool checkOnly, std::string& report) {
  // The stem is the template's name: "races/Loop.json" is loaded as "Loop".
  const std::string name = file.stem().string();
  const auto fail = [&](const std::string& why) {
    report = file.string() + ": " + why;
    return Outcome::Failed;
  };
  Engine::GameObject* track = Engine::Resources::Load(world, name);
  if (!track) return fail("the content holds no template '" + name + "'");
  std::vector<Racing::WayPointsManager*> managers = track->GetComponentsInChildren<Racing::WayPointsManager>(true);
  // Exactly one is required, since one set of arrays is computed and one path leads to where it
  // goes.
  if (managers.size() != 1) return fail("the template has " + std::to_string(managers.size()) + " WayPointsManagers");
  // The manager's object, named from below the template's root.
  std::string path;
  // Climbs from the manager's object and puts each name in front, stopping before the template's
  // root: "Points", then "Road/Points". A manager on the root itself gives an empty path, which
  // FindNode resolves to the root.
  for (const Engine::Transform* t = &managers[0]->GetTransform(); t && &t->GetGameObject() != track; t = t->Parent())
    path = t->GetGameObject().Name() + (path.empty() ? "" : "/" + path);

  Racing::ProcessedTrack arrays;
  std::string error;
  if (!Racing::ProcessTrack(*managers[0], arrays, error)) return fail(error);
  // Binary mode keeps line endings as they are, so the comparison below is byte for byte.
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot be read");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string updated;
  if (!Apply(text, path, arrays, updated, error)) return fail(error);
  // Layout counts too: a file with the right values but other spacing is not up to date.
  if (updated == text) {
    report = file.string() + ": up to date";
    return Outcome::Unchanged;
  }
  if (checkOnly) {
    report = file.string() + ": its arrays are out of date";
    return Outcome::WouldChange;
  }
  // A failed write is turned into the Failed outcome, so the caller can go on to the next file.
  try {
    Engine::ReplaceFileAtomically(file, std::span(reinterpret_cast<const uint8_t*>(updated.data()), updated.size()));
  } catch (const std::exception& e) {
    return fail(std::string("cannot be written: ") + e.what());
  }
  report = file.string() + ": arrays written for " + std::to_string(arrays.SegmentDistanceFromStart1.size()) +
           " racing-line points";
  return Outcome::Written;
}

}  // namespace GameAssets::Scripts::Data
