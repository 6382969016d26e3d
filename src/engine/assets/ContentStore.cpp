/*
 * Loads JSON files into records, templates and scenes and looks them up by name or key. LoadFolder
 * and LoadFile send files through ReadFile, which turns exceptions into issues, and
 * ReadFileContent, which parses and picks a reader by the file's "type". References are only
 * collected while reading; Finish resolves them after the last file, so files may refer to one
 * another in any order. Objects are built under inactive holders in a hidden prototype scene.
 * Templates and scenes registered in code get their entry on the first look-up and are served from
 * the same maps as loaded ones afterwards.
 */
#include "engine/assets/ContentStore.h"
#include <algorithm>

#include <cstdint>
#include <fstream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/Content.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const Logger kLog{"Content"};

// Content files are small; a larger one is refused before it is parsed.
constexpr uintmax_t kMaxFileBytes = uintmax_t{16} << 20;
// Far deeper than any authored file, shallow enough for every recursive walk of a document.
constexpr int kMaxJsonDepth = 256;

// A type of its own, unrelated to the JSON library's exceptions, so that the depth limit gets its
// own message.
struct JsonTooDeep : std::runtime_error {
  JsonTooDeep() : std::runtime_error("JSON nested too deep") {}
};

// Line and column (from 1) of a byte offset, for parse errors people can find.
std::pair<size_t, size_t> LineAndColumn(const std::string& text, size_t byte) {
  size_t line = 1;
  size_t column = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

void LogIssues(const ContentReport& report) {
  for (const auto& i : report.issues) {
    if (i.level == ContentIssueLevel::Error) kLog.Error(i.ToString());
    else kLog.Warning(i.ToString());
  }
}

}  // namespace

ContentStore::ContentStore(World& world) : world_(world) {}

// The prototypes belong to the world's hidden scene, which the world destroys itself (before its
// services), so nothing is freed here.
ContentStore::~ContentStore() = default;

// The scene is created on first use, so a store that builds nothing adds no scene to the world.
Scene& ContentStore::PrototypeScene() {
  if (!prototypes_) {
    prototypes_ = &world_.CreateScene("<prototypes>");
    prototypes_->SetLoaded(false);  // skipped by look-ups, never active
  }
  return *prototypes_;
}

// Whatever is built below the holder is inactive in its hierarchy, which keeps the components of
// prototypes from waking.
GameObject& ContentStore::NewHolder(const std::string& name) {
  GameObject* holder = GameObject::Create(world_, "<" + name + ">", &PrototypeScene());
  holder->SetActive(false);
  return *holder;
}

ContentReport ContentStore::LoadFolder(const fs::path& folder, const std::vector<std::string>& skipFolders) {
  ContentReport report;
  std::vector<PendingReference> references;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    report.issues.push_back({ContentIssueLevel::Error, folder.string(), {}, "content folder not found"});
    LogIssues(report);
    return report;
  }
  std::vector<std::pair<std::string, fs::path>> files;
  fs::recursive_directory_iterator it(folder, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // Only folders directly below the root are matched against the skip list; a deeper folder of
    // the same name is still read.
    if (it.depth() == 0 && it->is_directory(ec) &&
        std::find(skipFolders.begin(), skipFolders.end(), it->path().filename().string()) != skipFolders.end()) {
      // Without this the iterator would still descend into the folder on its next step.
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    // The generic form uses forward slashes on every platform, so source paths and their sort
    // order do not depend on the system.
    files.emplace_back(fs::relative(it->path(), folder, ec).generic_string(), it->path());
  }
  // A listing that breaks off is an error, but the files found up to then are still read.
  if (ec)
    report.issues.push_back({ContentIssueLevel::Error, folder.string(), {}, "cannot list folder: " + ec.message()});
  // Directory order is unspecified. Sorting by relative path makes it repeatable which of two
  // templates or scenes with the same name is kept, since the first one read wins.
  std::sort(files.begin(), files.end());
  for (const auto& [relative, path] : files) ReadFile(path, relative, report, references);
  Finish(report, references);
  return report;
}

ContentReport ContentStore::LoadFile(const fs::path& file, const fs::path& root) {
  ContentReport report;
  std::vector<PendingReference> references;
  std::error_code ec;
  std::string relative = fs::relative(file, root, ec).generic_string();
  // No relative path exists between, for example, two drives; the path as given then names the
  // file in issues.
  if (ec || relative.empty()) relative = file.generic_string();
  ReadFile(file, relative, report, references);
  Finish(report, references);
  return report;
}

void ContentStore::ReadFile(const fs::path& file, const std::string& relative, ContentReport& report,
                            std::vector<PendingReference>& references) {
  JsonReadContext ctx(relative, report.issues, references);
  // Earlier files have already added references to the shared list, so a failure may only cut it
  // back to this length.
  const size_t referencesBefore = references.size();
  // Whatever a file makes a reader throw (a type error, a number out of range, no memory) is
  // that file's issue. What it had begun to build goes, with the references into it.
  const auto drop = [&](const std::string& why) {
    references.erase(references.begin() + static_cast<std::ptrdiff_t>(referencesBefore), references.end());
    if (GameObject* unfinished = std::exchange(unfinishedHolder_, nullptr)) world_.DestroyImmediate(unfinished);
    ctx.Error({}, "cannot be read: " + why);
  };
  try {
    ReadFileContent(file, relative, ctx);
  } catch (const std::bad_alloc&) {
    // std::bad_alloc derives from std::exception, so its handler has to stand before the general
    // one.
    drop("out of memory");
  } catch (const std::exception& e) {
    drop(e.what());
  } catch (...) {
    drop("unknown error");
  }
}

// Each check that fails records one error and returns, so a file rejected here adds nothing to the
// store.
void ContentStore::ReadFileContent(const fs::path& file, const std::string& relative, JsonReadContext& ctx) {
  std::error_code ec;
  // Refuses a large file before reading it into memory. If the size cannot be found, the open
  // below reports the trouble.
  if (const auto size = fs::file_size(file, ec); !ec && size > kMaxFileBytes) {
    return ctx.Error({}, "the file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return ctx.Error({}, "cannot open file");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return ctx.Error({}, "cannot read file");
  const std::string text = buffer.str();
  // Checked again on the bytes actually read, since the size may have been unavailable or may have
  // changed in between.
  if (text.size() > kMaxFileBytes) {
    return ctx.Error({}, "the file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB");
  }

  json j;
  try {
    // The parser itself does not recurse, but copying, comparing and reading a document do.
    j = json::parse(text, [](int depth, json::parse_event_t event, json&) {
      // The outermost object starts at depth 0, so 256 nested levels (depths 0 to 255) pass and
      // the 257th throws.
      if (depth >= kMaxJsonDepth &&
          (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start))
        throw JsonTooDeep();
      // Returning false would drop the value from the document.
      return true;
    });
  } catch (const JsonTooDeep&) {
    return ctx.Error({}, "malformed JSON: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  } catch (const json::parse_error& e) {
    // The library counts bytes from 1 while LineAndColumn takes an offset from 0; a byte of 0 must
    // not be decremented, as it would wrap around.
    const auto [line, column] = LineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0);
    return ctx.Error(
        {}, "malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + e.what());
  } catch (const json::exception& e) {
    // A number too large for a double (1e400) and the like.
    return ctx.Error({}, std::string("malformed JSON: ") + e.what());
  }
  if (!j.is_object()) return ctx.Error({}, std::string("expected an object at the top, found ") + JsonTypeName(j));
  auto type = j.find("type");
  if (type == j.end()) return ctx.Error("type", "missing: the file must name its type");
  if (!type->is_string()) return ctx.Error("type", std::string("expected a type name, found ") + JsonTypeName(*type));
  const std::string typeName = type->get<std::string>();
  // The id is the file name without folder or extension: "cars/van.json" gives "van". Files in
  // different folders can therefore share an id.
  const std::string id = fs::path(relative).stem().string();
  if (id.empty()) return ctx.Error({}, "the file name gives no id");

  // These two names are taken before the record classes are searched, so a record class registered
  // under either cannot be read from a file.
  if (typeName == "Template") return ReadTemplateFile(id, relative, j, ctx);
  if (typeName == "Scene") return ReadSceneFile(id, relative, j, ctx);

  const Content::RecordType* recordType = Content::FindRecordType(typeName);
  if (!recordType) return ctx.Error("type", "unknown type '" + typeName + "' (no record class of that name)");
  std::unique_ptr<DataAsset> record = recordType->create();
  record->kind_ = recordType->name;
  record->source_ = relative;
  // Runs before Add, so the new record cannot match itself. Only an equal kind name counts;
  // records of different kinds may share an id without a warning.
  for (DataAsset* other : Matching(id)) {
    if (other->KindName() == recordType->name) {
      ctx.Warning({}, "another " + typeName + " named '" + id + "' is in " + other->SourcePath() +
                          "; look-ups by name find the first in path order");
      break;
    }
  }
  // Field problems go to the report through ctx and the record is still added; only an exception
  // keeps it out.
  recordType->read(j, *record, ctx);
  Add(id, std::move(record));
}

void ContentStore::ReadTemplateFile(const std::string& id, const std::string& relative, const json& j,
                                    JsonReadContext& ctx) {
  std::string key = id;
  if (auto it = j.find("address"); it != j.end()) ReadJsonValue(*it, key, "address", ctx);
  // Tested before anything is built, so a duplicate leaves no holder behind and the template
  // loaded first stays.
  if (auto existing = templates_.find(id); existing != templates_.end()) {
    return ctx.Error({}, "a template named '" + id + "' is already loaded from " + existing->second->SourcePath());
  }
  GameObject& holder = NewHolder(id);
  // From here until the template is stored, an exception makes ReadFile destroy this holder with
  // all that was built under it.
  unfinishedHolder_ = &holder;
  GameObject* root = ReadTemplateNode(j, holder.GetTransform(), PrototypeScene(), id, {}, ctx, {"type", "address"});
  if (!root) {
    unfinishedHolder_ = nullptr;
    return;
  }
  templates_.emplace(id, std::make_unique<Template>(id, key, relative, *root));
  // Cleared only after the template is stored, so that a throw while storing it still cleans up.
  unfinishedHolder_ = nullptr;
}

void ContentStore::ReadSceneFile(const std::string& id, const std::string& relative, const json& j,
                                 JsonReadContext& ctx) {
  std::string key = id;
  json settings = json::object();
  // Walks all keys rather than looking up the known ones, so that a misspelt key shows up as a
  // warning.
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "type" || it.key() == "objects") continue;
    if (it.key() == "address") {
      ReadJsonValue(*it, key, "address", ctx);
    } else if (it.key() == "settings") {
      if (it->is_object()) settings = *it;
      else ctx.Error("settings", std::string("expected an object, found ") + JsonTypeName(*it));
    } else {
      ctx.Warning(it.key(), "unknown field");
    }
  }
  if (auto existing = scenes_.find(id); existing != scenes_.end()) {
    return ctx.Error({}, "a scene named '" + id + "' is already loaded from " + existing->second->SourcePath());
  }
  GameObject& holder = NewHolder("scene " + id);
  unfinishedHolder_ = &holder;
  if (auto objects = j.find("objects"); objects != j.end()) {
    if (!objects->is_array()) {
      ctx.Error("objects", std::string("expected a list, found ") + JsonTypeName(*objects));
    } else {
      // The result of each node is not checked, so an entry that yields no object does not stop
      // the ones after it.
      for (size_t i = 0; i < objects->size(); ++i)
        ReadTemplateNode((*objects)[i], holder.GetTransform(), PrototypeScene(), "GameObject",
                         "objects[" + std::to_string(i) + "]", ctx);
    }
  }
  // A scene from a file carries a holder and a null builder; FindScene makes the opposite pair for
  // scenes built in code.
  scenes_.emplace(id, std::make_unique<SceneAsset>(id, key, relative, &holder, nullptr, std::move(settings)));
  unfinishedHolder_ = nullptr;
}

void ContentStore::Finish(ContentReport& report, std::vector<PendingReference>& references) {
  for (PendingReference& ref : references) {
    // An empty string means the reference was resolved; otherwise it is the reason, reported
    // against the file and field that hold the reference.
    std::string why = ref.resolve(*this);
    if (!why.empty()) report.issues.push_back({ContentIssueLevel::Error, ref.file, ref.field, std::move(why)});
  }
  references.clear();
  // Logged last, so that unresolved references are in the log as well.
  LogIssues(report);
}

// Keeps the records sorted by name, then by source path, which Matching depends on. They are held
// by pointer, so an insertion does not move the records themselves.
void ContentStore::InsertRecord(std::unique_ptr<DataAsset> record) {
  const DataAsset* raw = record.get();
  auto at = std::upper_bound(
      records_.begin(), records_.end(), raw, [](const DataAsset* a, const std::unique_ptr<DataAsset>& b) {
        return a->Name() != b->Name() ? a->Name() < b->Name() : a->SourcePath() < b->SourcePath();
      });
  records_.insert(at, std::move(record));
}

// Binary-searches to the first record of that name and takes the run of equal names, which comes
// out in path order.
std::vector<DataAsset*> ContentStore::Matching(std::string_view id) const {
  std::vector<DataAsset*> out;
  auto first = std::lower_bound(records_.begin(), records_.end(), id,
                                [](const auto& r, std::string_view name) { return r->Name() < name; });
  for (auto it = first; it != records_.end() && (*it)->Name() == id; ++it) out.push_back(it->get());
  return out;
}

// An unknown kind gives an empty list. Records of derived classes are included, and the result is
// ordered by name, then path.
std::vector<DataAsset*> ContentStore::AllOfKind(std::string_view kindName, std::string_view folder) const {
  std::vector<DataAsset*> out;
  const Content::RecordType* type = Content::FindRecordType(kindName);
  if (!type) return out;
  for (const auto& r : records_) {
    // The folder is compared as a plain text prefix: "cars/" matches "cars/van.json".
    if (!folder.empty() && r->SourcePath().compare(0, folder.size(), folder) != 0) continue;
    if (type->isA(*r)) out.push_back(r.get());
  }
  return out;
}

DataAsset* ContentStore::FindOfKind(std::string_view kindName, std::string_view id) const {
  const Content::RecordType* type = Content::FindRecordType(kindName);
  if (!type) return nullptr;
  // Records of the same name but another kind are passed over; the first match in path order wins.
  for (DataAsset* a : Matching(id))
    if (type->isA(*a)) return a;
  return nullptr;
}

std::string ContentStore::KindLabel(std::type_index type) {
  if (const Content::RecordType* t = Content::FindRecordType(type)) return t->name;
  return "record";
}

Template* ContentStore::BuildTemplate(const std::string& name, const std::string& key,
                                      const std::function<void(GameObject&)>& build) {
  GameObject& holder = NewHolder(name);
  GameObject* root = GameObject::Create(world_, name, &PrototypeScene());
  // The root goes under the inactive holder before the builder runs, so components the builder
  // adds do not wake.
  root->GetTransform().SetParent(&holder.GetTransform(), false);
  try {
    build(*root);
  } catch (const std::exception& e) {
    kLog.Error("template builder '" + name + "' failed: " + e.what());
    // Destroying the holder takes the half-built root with it. Nothing was stored, so the next
    // look-up runs the builder again.
    world_.DestroyImmediate(&holder);
    return nullptr;
  }
  auto [it, inserted] = templates_.emplace(name, std::make_unique<Template>(name, key.empty() ? name : key, "", *root));
  return it->second.get();
}

// Loaded or already built templates come first, then this store's builders, then the global ones.
// A builder that succeeds is not run again, as its result is then found in the first step.
Template* ContentStore::FindTemplate(std::string_view name) {
  if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
  const std::string n(name);
  if (auto it = localTemplates_.find(name); it != localTemplates_.end())
    return BuildTemplate(n, it->second.key, it->second.build);
  if (const Content::TemplateBuilderEntry* e = Content::FindTemplateBuilder(name))
    return BuildTemplate(n, e->key, e->build);
  return nullptr;
}

Template* ContentStore::FindTemplateByKey(std::string_view key) {
  for (const auto& [name, t] : templates_)
    if (t->Key() == key) return t.get();
  // Goes through FindTemplate by name, so a look-up by key shares the one built template with
  // look-ups by name.
  for (const auto& [name, b] : localTemplates_)
    if (b.key == key) return FindTemplate(name);
  if (const Content::TemplateBuilderEntry* e = Content::FindTemplateBuilderByKey(key)) return FindTemplate(e->name);
  return nullptr;
}

// Replaces an earlier builder of that name in this store. A template already built from the
// earlier one stays, because FindTemplate looks there first.
void ContentStore::RegisterTemplate(std::string name, std::function<void(GameObject&)> build, std::string key) {
  if (key.empty()) key = name;
  localTemplates_[std::move(name)] = LocalTemplateBuilder{std::move(key), std::move(build)};
}

std::vector<std::string> ContentStore::TemplateNames() const {
  std::vector<std::string> out;
  for (const auto& [name, t] : templates_) out.push_back(name);
  for (const auto& [name, b] : localTemplates_) out.push_back(name);
  for (std::string& name : Content::TemplateBuilderNames()) out.push_back(std::move(name));
  // std::unique removes only neighbouring duplicates, hence the sort. Duplicates are normal: a
  // built template is listed both as a template and by its builder.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Uses the same precedence as FindTemplate, but does not run the builder: it is stored in the
// SceneAsset along with empty settings.
const SceneAsset* ContentStore::FindScene(std::string_view name) {
  if (auto it = scenes_.find(name); it != scenes_.end()) return it->second.get();
  const Content::SceneBuilderEntry* global = nullptr;
  std::string key;
  SceneAsset::Builder build;
  if (auto it = localScenes_.find(name); it != localScenes_.end()) {
    key = it->second.key;
    build = it->second.build;
  } else if ((global = Content::FindSceneBuilder(name))) {
    key = global->key;
    build = global->build;
  } else {
    return nullptr;
  }
  const std::string n(name);
  auto [it, inserted] =
      scenes_.emplace(n, std::make_unique<SceneAsset>(n, key, "", nullptr, std::move(build), json::object()));
  return it->second.get();
}

// Scenes that already have an asset are searched first, then this store's builders, then the
// global ones; null when no key matches.
const SceneAsset* ContentStore::FindSceneByKey(std::string_view key) {
  for (const auto& [name, s] : scenes_)
    if (s->Key() == key) return s.get();
  for (const auto& [name, b] : localScenes_)
    if (b.key == key) return FindScene(name);
  if (const Content::SceneBuilderEntry* e = Content::FindSceneBuilderByKey(key)) return FindScene(e->name);
  return nullptr;
}

void ContentStore::RegisterScene(std::string name, SceneAsset::Builder build, std::string key) {
  // The key has to be copied from the name before the name is moved into the map.
  if (key.empty()) key = name;
  localScenes_[std::move(name)] = LocalSceneBuilder{std::move(key), std::move(build)};
}

}  // namespace Engine
