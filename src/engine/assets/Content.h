#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/assets/JsonFieldReader.h"
#include "engine/assets/RemapFields.h"
#include "engine/assets/SceneAsset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentTypes.h"

namespace Engine {

class GameObject;
class Scene;

// The registration tables of content: record classes by the name files give in "type",
// components whose fields files may set, and code builders of templates and scenes.
// Registration happens at start-up (before content loads); afterwards the tables are only read.
class Content {
 public:
  struct RecordType {
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<DataAsset>()> create;
    std::function<void(const nlohmann::json&, DataAsset&, JsonReadContext&)> read;
    std::function<bool(const DataAsset&)> isA;  // the record is this class or derives from it
  };
  struct ComponentFieldsEntry {
    std::type_index type;
    // Applies a component's JSON object (its "type" and "enabled" keys excluded) onto it.
    std::function<void(const nlohmann::json&, Component&, const std::string& path, JsonReadContext&)> read;
  };
  using TemplateBuilder = std::function<void(GameObject& root)>;
  struct TemplateBuilderEntry {
    std::string name;
    std::string key;
    TemplateBuilder build;
  };
  struct SceneBuilderEntry {
    std::string name;
    std::string key;
    SceneAsset::Builder build;
  };

  // A record class, constructed with its defaults and then given the file's fields:
  // Content::Register<VehicleData>("VehicleData").
  template <class T>
  static void Register(std::string name) {
    static_assert(std::is_base_of_v<DataAsset, T> && HasFields<T>);
    AddRecordType(RecordType{std::move(name), std::type_index(typeid(T)), [] { return std::make_unique<T>(); },
                             [](const nlohmann::json& j, DataAsset& a, JsonReadContext& ctx) {
                               ReadJsonRecord(j, static_cast<T&>(a), {}, ctx, {"type"});
                             },
                             [](const DataAsset& a) { return dynamic_cast<const T*>(&a) != nullptr; }});
  }

  // A component templates create by name. With a Fields member, its fields are read from
  // template files and copied by Instantiate, and references among them to objects of the
  // copied tree are pointed at the copy's objects.
  template <class T>
  static void RegisterComponent(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    if constexpr (HasFields<T>) {
      ComponentTypes::Register<T>(
          std::move(name),
          [](const Component& from, Component& to) { CopyFields(static_cast<const T&>(from), static_cast<T&>(to)); },
          [](const Component&, Component& to, const RefRemap& map) { RemapFields(static_cast<T&>(to), map); });
      AddComponentFields(ComponentFieldsEntry{
          std::type_index(typeid(T)),
          [](const nlohmann::json& j, Component& c, const std::string& path, JsonReadContext& ctx) {
            ReadJsonRecord(j, static_cast<T&>(c), path, ctx, {"type", "enabled"});
          }});
    } else {
      ComponentTypes::Register<T>(std::move(name));
    }
  }

  // Lets template files set the fields of a component type registered by other means (with its
  // own copier and remapper): only the reading of its Fields is added. The entry's "type" and
  // "enabled" keys are the template's, so a field of the same name is not read from files.
  template <class T>
  static void RegisterComponentFields() {
    static_assert(std::is_base_of_v<Component, T> && HasFields<T>);
    AddComponentFields(
        ComponentFieldsEntry{std::type_index(typeid(T)),
                             [](const nlohmann::json& j, Component& c, const std::string& path, JsonReadContext& ctx) {
                               nlohmann::json fields = j;
                               if (fields.is_object()) {
                                 fields.erase("type");
                                 fields.erase("enabled");
                               }
                               ReadJsonRecord(fields, static_cast<T&>(c), path, ctx);
                             }});
  }

  // A template made in code. The builder fills `root` (already named after the template, inactive
  // in its hierarchy, so components added wake only in instances). `key` defaults to the name.
  static void RegisterTemplate(std::string name, TemplateBuilder build, std::string key = {});
  // A scene made in code: the builder fills the new scene when it activates.
  static void RegisterScene(std::string name, SceneAsset::Builder build, std::string key = {});

  static const RecordType* FindRecordType(std::string_view name);
  static const RecordType* FindRecordType(std::type_index type);
  static const ComponentFieldsEntry* FindComponentFields(std::type_index type);
  static const TemplateBuilderEntry* FindTemplateBuilder(std::string_view name);
  static const TemplateBuilderEntry* FindTemplateBuilderByKey(std::string_view key);
  static const SceneBuilderEntry* FindSceneBuilder(std::string_view name);
  static const SceneBuilderEntry* FindSceneBuilderByKey(std::string_view key);
  static std::vector<std::string> TemplateBuilderNames();

 private:
  static void AddRecordType(RecordType type);
  static void AddComponentFields(ComponentFieldsEntry entry);
};

}  // namespace Engine
