/*
 * Builds a tree of GameObjects from a JSON node, going down through its "children" list.
 * ReadTemplateNode starts the walk, ReadNode creates and places one object, and ReadComponent adds
 * each entry of its "components" list. Problems go to the JsonReadContext and reading carries on,
 * so one bad entry does not hide mistakes in its siblings. The caller's parent should be inactive
 * in the hierarchy, since that is what keeps the new objects from waking while they are being
 * filled.
 */
#include "engine/assets/TemplateReader.h"

#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/assets/Content.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

using nlohmann::json;

// Authored hierarchies are a few levels deep; every walk of an object tree recurses.
constexpr int kMaxTemplateDepth = 64;

// The keys ReadNode understands. A key it learns to read must be added here too, or it will be
// read and still be reported as unknown.
constexpr std::string_view kNodeKeys[] = {"name",     "tag",   "layer",      "active",  "position",
                                          "rotation", "scale", "components", "children"};

// The component is attached before its fields are read, so a bad field is reported but the
// component stays on the object. A missing or unregistered type adds nothing.
void ReadComponent(const json& entry, GameObject& go, const std::string& path, JsonReadContext& ctx) {
  if (!entry.is_object())
    return ctx.Error(path, std::string("expected a component object, found ") + JsonTypeName(entry));
  auto type = entry.find("type");
  if (type == entry.end() || !type->is_string()) return ctx.Error(path + ".type", "missing component type name");
  const std::string name = type->get<std::string>();
  const ComponentTypes::Entry* registered = ComponentTypes::Find(name);
  if (!registered) return ctx.Error(path + ".type", "unknown component type '" + name + "'");
  Component* c = go.AddComponent(registered->create());
  if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
    // Only a Behaviour has an enabled state; for other components the key is a warning and the
    // rest of the entry is still read.
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) {
      ctx.Warning(path + ".enabled", "component '" + name + "' cannot be disabled");
    } else if (!enabled->is_boolean()) {
      ctx.Error(path + ".enabled", std::string("expected true or false, found ") + JsonTypeName(*enabled));
    } else {
      b->SetEnabled(enabled->get<bool>());
    }
  }
  // Looked up by the dynamic type of the created object, not by the name in the file. The reader
  // receives the whole entry, "type" and "enabled" included.
  if (const Content::ComponentFieldsEntry* fields = Content::FindComponentFields(std::type_index(typeid(*c)))) {
    fields->read(entry, *c, path, ctx);
    return;
  }
  for (auto it = entry.begin(); it != entry.end(); ++it)
    if (it.key() != "type" && it.key() != "enabled") ctx.Warning(path + "." + it.key(), "unknown field");
}

// Returns null only when the node is nested too deeply or is not an object; other problems are
// reported and the object is still returned.
GameObject* ReadNode(const json& node, Transform& parent, Scene& scene, const std::string& defaultName,
                     const std::string& path, JsonReadContext& ctx, std::initializer_list<std::string_view> reserved,
                     int depth) {
  // The top node has depth 1, so 64 levels are read and a node on the 65th is reported and dropped
  // along with everything below it.
  if (depth > kMaxTemplateDepth) {
    ctx.Error(path, "objects nested deeper than " + std::to_string(kMaxTemplateDepth) + " levels");
    return nullptr;
  }
  if (!node.is_object()) {
    ctx.Error(path, std::string("expected an object node, found ") + JsonTypeName(node));
    return nullptr;
  }
  auto sub = [&](const char* key) { return path.empty() ? std::string(key) : path + "." + key; };
  for (auto it = node.begin(); it != node.end(); ++it) {
    bool known = false;
    for (std::string_view k : kNodeKeys) known = known || k == it.key();
    for (std::string_view k : reserved) known = known || k == it.key();
    if (!known) ctx.Warning(path.empty() ? it.key() : path + "." + it.key(), "unknown field");
  }

  // A "name" that is not a string is reported and leaves the default in place.
  std::string name = defaultName;
  if (auto it = node.find("name"); it != node.end()) ReadJsonValue(*it, name, sub("name"), ctx);
  GameObject* go = GameObject::Create(scene.GetWorld(), name, &scene);
  go->GetTransform().SetParent(&parent, false);  // inactive in hierarchy before anything is added

  if (auto it = node.find("tag"); it != node.end()) {
    std::string tag = go->Tag();
    ReadJsonValue(*it, tag, sub("tag"), ctx);
    go->SetTag(tag);
  }
  if (auto it = node.find("layer"); it != node.end()) {
    int32_t layer = 0;
    ReadJsonValue(*it, layer, sub("layer"), ctx);
    if (layer < 0 || layer > 31) ctx.Error(sub("layer"), "layer must be 0..31, got " + std::to_string(layer));
    else go->SetLayer(layer);
  }
  if (auto it = node.find("active"); it != node.end()) {
    bool active = true;
    ReadJsonValue(*it, active, sub("active"), ctx);
    go->SetActive(active);
  }
  Transform& t = go->GetTransform();
  // Seeded with the present position so that a partial object works: {"y": 2} moves only y.
  // Rotation and scale below do the same.
  if (auto it = node.find("position"); it != node.end()) {
    Vector3 p = t.LocalPosition();
    ReadJsonValue(*it, p, sub("position"), ctx);
    t.SetLocalPosition(p);
  }
  if (auto it = node.find("rotation"); it != node.end()) {
    Quaternion r = t.LocalRotation();
    ReadJsonValue(*it, r, sub("rotation"), ctx);
    t.SetLocalRotation(r);
  }
  if (auto it = node.find("scale"); it != node.end()) {
    Vector3 s = t.LocalScale();
    ReadJsonValue(*it, s, sub("scale"), ctx);
    t.SetLocalScale(s);
  }
  if (auto it = node.find("components"); it != node.end()) {
    if (!it->is_array()) {
      ctx.Error(sub("components"), std::string("expected a list, found ") + JsonTypeName(*it));
    } else {
      for (size_t i = 0; i < it->size(); ++i)
        ReadComponent((*it)[i], *go, sub("components") + "[" + std::to_string(i) + "]", ctx);
    }
  }
  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) {
      ctx.Error(sub("children"), std::string("expected a list, found ") + JsonTypeName(*it));
    } else {
      // The result is ignored because a child that fails has already been reported, and its
      // siblings are still read. The empty reserved list means the caller's extra keys are
      // accepted on the top node only.
      for (size_t i = 0; i < it->size(); ++i)
        ReadNode((*it)[i], t, scene, "GameObject", sub("children") + "[" + std::to_string(i) + "]", ctx, {}, depth + 1);
    }
  }
  return go;
}

}  // namespace

GameObject* ReadTemplateNode(const json& node, Transform& parent, Scene& scene, const std::string& defaultName,
                             const std::string& path, JsonReadContext& ctx,
                             std::initializer_list<std::string_view> reserved) {
  return ReadNode(node, parent, scene, defaultName, path, ctx, reserved, 1);
}

}  // namespace Engine
