#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "progress/world/IFpsCheckUp.h"
#include "screens/menus/FrameRateCounter.h"
#include "ui/framework/ScreenBase.h"

namespace Engine {
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;
enum class CloudResult : uint8_t;
}  // namespace Engine

namespace GameAssets::Scripts::Interface {

class OptionsValues;

// The settings screen. At its start it applies every stored setting to the running game (sound,
// music, quality, frame rate, units, sensitivity, render scale, volumes, control layout) and keeps
// the values the rest of the game reads in its OptionsValues; every choice after that is applied
// at once and stored. It owns the control-layout, languages and cloud confirmation sub-windows,
// the frame-rate counter, the first-run frame-rate check with its lock panel, and the cloud save
// and load. One per process, kept across scene loads; a later instance destroys its own object.
// Opened by a screen button of type Options.
//
// Children (bound by name when not set): `Window/Sound`, `Window/Music`, `Window/Assistant`
// (toggles); `Window/Resolution`, `Window/MusicVolume`, `Window/SoundVolume`,
// `Window/Sensitivity` (sliders); the choices `Window/FrameRate/Fps30|Fps60`,
// `Window/Units/Mph|Kmh`, `Window/Quality/UltraLow|Low|Medium|High|UltraHigh` (buttons, each with
// its check mark `Check`); `Window/FpsCounter`; the sub-windows `Controls`, `Languages`,
// `CloudSave`, `CloudLoad`. The lock panel is the content template "FpsCheckLockPanel", drawn
// over everything while the options are closed too.
class OptionsScreen : public ScreenBase, public Managers::IFpsCheckUp {
 public:
  static constexpr float kInitializeSeconds = 1.0f;
  static constexpr float kCounterSeconds = 0.1f;
  static constexpr float kCloudOverlaySeconds = 2.0f;
  static constexpr float kCloudFinalizeSeconds = 1.0f;
  static constexpr float kSensitivityMin = 0.5f, kSensitivityMax = 2.5f, kSensitivityDefault = 0.7f;
  static constexpr float kResolutionMin = 0.4f, kResolutionMax = 1.0f;
  static constexpr float kVolumeMin = -40.0f, kVolumeMax = 0.0f;
  static constexpr float kSoundVolumeDefault = -15.0f, kMusicVolumeDefault = -25.0f;
  static constexpr int32_t kQualityDefault = 3;

  static OptionsScreen* Instance() {
    Engine::World* w = Engine::World::CurrentOrNull();
    return w ? w->Single<OptionsScreen>() : nullptr;
  }

  Engine::Ref<Engine::Toggle> audioToggle, musicToggle, assistantToggle;
  Engine::Ref<Engine::Slider> resolutionSlider, musicSlider, soundSlider, sensitivitySlider;
  Engine::Ref<Engine::GameObject> fps30Toggle, fps60Toggle, mphToggle, kmhToggle;
  Engine::Ref<Engine::GameObject> ultraLowToggle, lowToggle, mediumToggle, highToggle, ultraHighToggle;
  Engine::Ref<Engine::GameObject> firstSelectedPlayerControlsScreen, cloudLoadButton, cloudSaveButton;
  Engine::Ref<Engine::GameObject> cloudLoadWarningScreen, cloudSaveWarningScreen;
  Engine::Ref<Engine::GameObject> languagesReturnButton, languagesScreen;
  Engine::Ref<Engine::Text> fpsCounter;
  Engine::Ref<Engine::GameObject> playerControlsScreen;
  Engine::Ref<Engine::GameObject> characterControlsPanel, buttonsControlsPanel, tiltControlsPanel, wheelControlsPanel,
      joystickControlsPanel;
  Engine::Ref<Engine::GameObject> buttonsControlsCheck, tiltControlsCheck, wheelControlsCheck, joystickControlsCheck;
  Engine::Ref<Engine::GameObject> fpsCheckLockPanel;
  Engine::Ref<Engine::Image> fpsCheckProgressBar;
  Engine::Ref<Engine::Text> fpsCheckProgressText;
  bool debug = false;  // the cloud's log lines
  bool cloudSync = false;
  bool processing = false;

  // The real seconds of the current frame, read by the frame-rate counter; the world's clock
  // unless a test gives another.
  std::function<float()> frameSeconds;

  template <class V>
  void Fields(V& v) {
    ScreenBase::Fields(v);
    v("debug", debug);
  }

  OptionsValues& Values();

  void ToggleNavigationAssistant();
  void ToggleSound();
  void ToggleMusic();
  // 0 UltraLow .. 4 UltraHigh: preset, render scale (also on the resolution slider) and draw
  // distance; any index is stored and the camera gets the draw distance.
  void SelectQualitySettingsLevel(int32_t index);
  void SelectFpsSettings(int32_t index);
  void SelectMeasurement(int32_t index);
  void SelectControlsMode(int32_t index);
  void SetSensitivity(float value);
  void SetResolution(float value);
  void SetSoundVolume(float value);
  void SetMusicVolume(float value);
  // The sliders' handlers do nothing during the first second after the start.
  void OnResolutionSliderValueChanged(float value);
  void OnSoundSliderValueChanged(float value);
  void OnMusicSliderValueChanged(float value);
  void OnSensitivitySliderValueChanged(float value);

  void ToggleButtonsControl() { SelectControlsMode(0); }
  void ToggleTiltControl() { SelectControlsMode(1); }
  void ToggleWheelControl() { SelectControlsMode(2); }
  void ToggleJoystickControl() { SelectControlsMode(3); }
  void ToggleMph() { SelectMeasurement(0); }
  void ToggleKmh() { SelectMeasurement(1); }
  void Toggle30Fps() { SelectFpsSettings(0); }
  void Toggle60Fps() { SelectFpsSettings(1); }
  void ToggleUltraLow() { SelectQualitySettingsLevel(0); }
  void ToggleLow() { SelectQualitySettingsLevel(1); }
  void ToggleMedium() { SelectQualitySettingsLevel(2); }
  void ToggleHigh() { SelectQualitySettingsLevel(3); }
  void ToggleUltraHigh() { SelectQualitySettingsLevel(4); }
  // Shows the on-foot controls; the layout and its check mark stay.
  void ToggleCharacterControl();

  void OpenPlayerControlsScreen() { OpenSubWindow(playerControlsScreen, firstSelectedPlayerControlsScreen); }
  void ClosePlayerControlsScreen() { CloseSubWindow(playerControlsScreen); }
  void OpenLanguages() { OpenSubWindow(languagesScreen, languagesReturnButton); }
  void CloseLanguages() { CloseSubWindow(languagesScreen); }
  void OpenCloudLoadWarning() { OpenSubWindow(cloudLoadWarningScreen, cloudLoadButton); }
  void CloseCloudLoadWarning() { CloseSubWindow(cloudLoadWarningScreen); }
  void OpenCloudSaveWarning() { OpenSubWindow(cloudSaveWarningScreen, cloudSaveButton); }
  void CloseCloudSaveWarning() { CloseSubWindow(cloudSaveWarningScreen); }

  // The first-run frame-rate check (world streaming starts it).
  bool FpsCheckUpDone() const override;
  void HoldInputForFpsCheckUp() override;
  void RunFpsCheckUp() override;

  // Refused (nothing happens) before the cloud's first synchronisation and while another save
  // or load runs.
  void SaveToCloud();
  void LoadFromCloud();
  void OnSynchronizeComplete(Engine::CloudResult result);

  bool Initialized() const { return _initialized; }
  const FrameRateCounter& Counter() const { return counter_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void BindChildren();
  void BindControls();
  void CreateLockPanel();
  void OpenSubWindow(const Engine::Ref<Engine::GameObject>& window, const Engine::Ref<Engine::GameObject>& first);
  void CloseSubWindow(const Engine::Ref<Engine::GameObject>& window);
  // False (nothing happens) before the first synchronisation and while a request runs; else the
  // overlay goes up and the confirmation closes.
  bool BeginCloudRequest(const Engine::Ref<Engine::GameObject>& confirmation);
  void ShowCheckProgress(float fill, const char* text);
  float FrameSeconds() const;

  Engine::Routine Initialize();
  Engine::Routine FpsCounterEnum();
  Engine::Routine FpsCheckUpEnum();
  Engine::Routine DisableLoadingOverlay();
  Engine::Routine FinalizeCloudSave();
  Engine::Routine FinalizeCloudLoad();

  OptionsValues* values_ = nullptr;
  bool _initialized = false;
  FrameRateCounter counter_;
  bool checkHoldsInput_ = false;
  // The cloud store's synchronisation-complete, saved-data-change and user-change handlers.
  uint64_t syncHandle_ = 0, dataHandle_ = 0, userHandle_ = 0;
};

}  // namespace GameAssets::Scripts::Interface
