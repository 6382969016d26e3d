#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Varkendel {

class BaseGameNetworkManager;
class TextWrapper;

// A loading view kept across scene loads: a root shown over everything, a percentage text and a
// gauge. The first view of its kind in a world is the one; a later one destroys its object.
// Unset views come from the children "Root", "Root/Progress" and "Root/Gage".
class SceneLoadingView : public Engine::Behaviour {
 public:
  static constexpr float kHideDelay = 0.25f;  // seconds of real time after the finish

  Engine::Ref<Engine::GameObject> rootObject;
  Engine::Ref<TextWrapper> uiTextProgress;
  Engine::Ref<Engine::Image> imageGage;

  template <class V>
  void Fields(V& /*v*/) {}

  // "50.00%" and a fill of 0.5 for 0.5.
  void ShowProgress(float progress);
  static std::string ProgressText(float progress);

 protected:
  // Claims the world's slot of the view's kind; false when another view holds it.
  bool SetUp(bool claimed);
  void ShowRoot(bool show);
  // Shows the end, then hides the root after the delay.
  Engine::Routine FinishRoutine();
};

// Loads a scene by name itself and shows its progress.
class UISceneLoading : public SceneLoadingView {
 public:
  static UISceneLoading* Singleton();
  Engine::RoutineHandle LoadScene(const std::string& sceneName);
  Engine::Routine LoadSceneRoutine(std::string sceneName);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// Shows the progress the network layer reports (the spawn-progress events' arguments: scene
// name, online flag, progress); the name and flag are not read.
class UINetworkSceneLoading : public SceneLoadingView {
 public:
  static UINetworkSceneLoading* Singleton();
  void OnLoadSceneStart(const std::string& sceneName, bool isOnline, float progress);
  void OnLoadSceneProgress(const std::string& sceneName, bool isOnline, float progress);
  void OnLoadSceneFinish(const std::string& sceneName, bool isOnline, float progress);

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Listens to the network manager's spawn progress once one exists (it may come later).
  void Update() override;

 private:
  void Unsubscribe();
  Engine::Ref<BaseGameNetworkManager> manager_;
  uint64_t startHandle_ = 0, progressHandle_ = 0, finishHandle_ = 0;
};

}  // namespace Varkendel
