# Sources of src/engine/assets (paths relative to src/engine).
list(APPEND ENGINE_SOURCES
  assets/Addressables.cpp
  assets/AnimationCurve.cpp
  assets/Content.cpp
  assets/ContentIssue.cpp
  assets/ContentStore.cpp
  assets/JsonFieldReader.cpp
  assets/Resources.cpp
  assets/SceneAsset.cpp
  assets/Template.cpp
  assets/TemplateReader.cpp
)
list(APPEND ENGINE_LIBS nlohmann_json::nlohmann_json)
