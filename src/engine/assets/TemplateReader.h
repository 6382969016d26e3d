#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class GameObject;
class JsonReadContext;
class Scene;
class Transform;

// Builds the object a template node describes (and its children) under `parent`, which keeps it
// inactive in its hierarchy while it is built. Node keys: "name", "tag", "layer" (0..31),
// "active", "position", "rotation", "scale", "components" (objects with "type", optional
// "enabled" and the component's fields) and "children" (nodes). Keys in `reserved` are skipped.
// Objects nested deeper than 64 levels below `parent` are an error and are left out.
GameObject* ReadTemplateNode(const nlohmann::json& node, Transform& parent, Scene& scene,
                             const std::string& defaultName, const std::string& path, JsonReadContext& ctx,
                             std::initializer_list<std::string_view> reserved = {});

}  // namespace Engine
