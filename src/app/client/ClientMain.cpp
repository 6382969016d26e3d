#include <CLI/CLI.hpp>

#include <stdlib.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "app/FramePacer.h"
#include "app/GameVersion.h"
#include "app/HeadlessBoot.h"
#include "app/HeadlessGameStart.h"
#include "app/HeadlessHome.h"
#include "app/HeadlessJoin.h"
#include "app/HeadlessLobby.h"
#include "app/HeadlessMmo.h"
#include "app/HeadlessProgress.h"
#include "app/HeadlessRace.h"
#include "app/HeadlessSession.h"
#include "app/HeadlessTalk.h"
#include "app/HeadlessWorldParts.h"
#include "app/JoinAddress.h"
#include "app/JoinMessage.h"
#include "app/MmoMapClient.h"
#include "app/MmoPassword.h"
#include "app/SettingsRefusal.h"
#include "app/SinglePlayerGameSession.h"
#include "definitions/core/GameInstance.h"
#include "definitions/core/NetworkSetting.h"
#include "engine/audio/Audio.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeapPolicy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/CloudStore.h"
#include "engine/services/CrashReports.h"
#include "engine/services/LocalAdsBackend.h"
#include "engine/services/LocalAnalyticsBackend.h"
#include "engine/services/LocalCloudBackend.h"
#include "engine/services/LocalPlatformBackends.h"
#include "engine/services/LocalRemoteConfigBackend.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/RewardedAds.h"
#include "engine/services/ShareSheet.h"
#include "engine/storage/PersistentDataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StorageError.h"
#include "engine/storage/StorageService.h"
#include "engine/window/GameWindow.h"
#include "engine/window/WindowError.h"
#include "engine/window/WindowedLoop.h"
#include "screens/menus/OptionsScreen.h"
#include "ui/input/PlayerInputMap.h"
#include "ui/kit/GlobalDialog.h"

namespace {

// A fresh folder for a run with no data folder of its own, removed when the run ends.
class TemporaryDataFolder {
 public:
  TemporaryDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "roadhaven-data-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary data folder");
    path_ = pattern;
  }
  ~TemporaryDataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TemporaryDataFolder(const TemporaryDataFolder&) = delete;
  TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The folder a run keeps its data in: the one given, else the user's data folder. A run that has
// neither plays in a temporary folder and is told that it keeps no progress.
std::filesystem::path DataFolder(const std::string& dataDir, std::optional<TemporaryDataFolder>& temporary) {
  if (!dataDir.empty()) return dataDir;
  std::string error;
  try {
    const std::filesystem::path folder = Engine::PersistentDataFolder::DefaultRoot();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!ec && std::filesystem::is_directory(folder)) return folder;
    error = "cannot create '" + folder.string() + "': " + (ec ? ec.message() : "not a folder");
  } catch (const Engine::StorageError& e) {
    error = e.what();
  }
  temporary.emplace();
  std::cerr << "roadhaven: no data folder (" << error << "); this run plays in " << temporary->Path().string()
            << " and keeps no progress\n";
  return temporary->Path();
}

using GameAssets::Scripts::Input::InputMapBinding;
using GameAssets::Scripts::Input::PlayerInputMap;

// The player's own keys of the settings file ("Action:Key" each), checked when the options are read.
std::vector<InputMapBinding> KeysOf(const std::vector<std::string>& texts) {
  std::vector<InputMapBinding> keys;
  for (const std::string& text : texts)
    if (InputMapBinding key; PlayerInputMap::ParseKey(text, key).empty()) keys.push_back(key);
  return keys;
}

// Loads the content into the world, points the preference store, analytics and ads at the data
// folder, creates the managers, the player manager, the controls and sound (with the player's own
// `keys` over the input map's), the network session (kept in `session`) and the screens, runs
// their first frame and opens the profile. False (logged) when the content has errors. In the
// multi-server mode (`mmo`) the session's manager is the map servers' client.
bool StartGame(Engine::World& world, const std::string& contentDir, const std::filesystem::path& data,
               const std::string& profile, const std::vector<InputMapBinding>& keys,
               std::unique_ptr<GameAssets::Scripts::Data::SinglePlayerGameSession>& session, bool mmo = false) {
  using GameAssets::Scripts::Data::HeadlessGameStart;
  const Engine::ContentReport report = HeadlessGameStart::LoadContent(world, contentDir);
  if (!report.Ok()) {
    Engine::Log::Error("The content has errors:\n" + report.ToString());
    return false;
  }
  world.Service<Engine::StorageService>().SetRoot(data);
  // This machine's analytics and ad network: events go to a file in the data folder, ads play out
  // on the world's clock.
  world.Service<Engine::Analytics>().SetBackend(std::make_unique<Engine::LocalAnalyticsBackend>(data));
  world.Service<Engine::RewardedAds>().SetBackend(std::make_unique<Engine::LocalAdsBackend>());
  // The photo mode's shots stay in the data folder as PNGs; this machine's share sheet logs them.
  world.Service<Engine::ShareSheet>().SetBackend(std::make_unique<Engine::LocalShareBackend>());
  // Remote values come from a document an operator may place in the data folder; without one
  // the fetch fails, says so, and the built-in values hold.
  Engine::LocalRemoteConfigSettings remote;
  remote.file = data / "remote-config.json";
  world.Service<Engine::RemoteConfig>().SetBackend(std::make_unique<Engine::LocalRemoteConfigBackend>(remote));
  // The options' cloud save and load go to this machine's cloud folder in the data folder.
  Engine::LocalCloudSettings cloud;
  cloud.folder = data / "cloud";
  world.Service<Engine::CloudStore>().SetBackend(std::make_unique<Engine::LocalCloudBackend>(cloud));
  HeadlessGameStart::CreateManagers(world);
  HeadlessGameStart::CreatePlayerManager(world);
  HeadlessGameStart::CreateControls(world);
  if (!keys.empty()) {
    PlayerInputMap::Rebind(Engine::Input::Of(world), keys);
    std::string line;
    for (const InputMapBinding& key : keys)
      line += (line.empty() ? "" : ", ") + key.action + " " + (key.scale < 0 ? "-" : "") + key.control;
    Engine::Log::Info("Keys of the settings: " + line);
  }
  session = HeadlessGameStart::CreateSession(
      world, mmo ? Roadhaven::MmoMapClientFactory() : HeadlessGameStart::ManagerFactory());
  HeadlessGameStart::CreateScreens(world);
  // The overlay is up from the start: the loading screen covers the boot and every streaming wait.
  if (Engine::GameObject* overlay = Engine::Resources::Load(world, "OverlayScreen")) Engine::Instantiate(*overlay);
  world.Step(1.0f / 60.0f);  // the managers start
  Engine::Log::Info(HeadlessGameStart::LoadProfile(world, profile) + " (data folder " + data.string() + ")");
  return true;
}

// A client joined to a LAN host plays this many frames at most.
constexpr int kJoinFrameBudget = 60 * 60 * 10;
// The port a LAN host listens on unless its settings say otherwise.
constexpr uint16_t kDefaultJoinPort = 7770;

using GameAssets::Scripts::Data::JoinAddress;

// A join from the lobby types the host's address there; the port is the game's network setting.
void SetJoinPort(Engine::World& world, const JoinAddress& join) {
  Engine::World::Scope scope(world);
  if (auto* gameInstance = world.Single<Varkendel::GameInstance>(); gameInstance && gameInstance->networkSetting)
    gameInstance->networkSetting->networkPort = join.port;
}

int RunHeadless(const std::string& contentDir, const std::filesystem::path& data, const std::string& profile,
                int frames, const std::string& race, const std::vector<InputMapBinding>& keys,
                const std::optional<JoinAddress>& join, bool lobby) {
  using GameAssets::Scripts::Data::HeadlessGameStart;

  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::Log::Info("Roadhaven " + Roadhaven::GameVersion() + " starting headless");
  const GameAssets::Scripts::Data::NullGraphicsDevice device(world);
  std::unique_ptr<GameAssets::Scripts::Data::SinglePlayerGameSession> session;
  if (!StartGame(world, contentDir, data, profile, keys, session)) return 1;
  if (join && lobby) SetJoinPort(world, *join);
  else if (join) session->JoinInstead(join->address, join->port);
  // The session of the open world tells what it does as it happens.
  GameAssets::Scripts::Data::HeadlessSession::ReportProgress(session->Manager(),
                                                             [](const std::string& line) { Engine::Log::Info(line); });
  Engine::Log::Info(HeadlessGameStart::ProbeWallet(world));
  world.StepFrames(frames - 1, 1.0f / 60.0f);
  Engine::Log::Info(HeadlessGameStart::ProbeEntityRuntime(3));
  const auto startFrames = world.GetTime().frameCount;
  int exitCode = 0;
  using GameAssets::Scripts::Data::HeadlessRace;
  const auto log = [](const std::string& line) { Engine::Log::Info(line); };
  if (join) {
    // The road into the open world, joined to the host, on real time; then the commands read
    // from the standard input until "quit".
    // A host that turns the player away or goes ends the road with the message the player sees.
    GameAssets::Scripts::Data::FramePacer pacer;
    bool quit = false;
    bool refused = false;
    const GameAssets::Scripts::Data::JoinMessage message(world,
                                                         [&refused](const std::string&, const std::string& text) {
                                                           refused = true;
                                                           Engine::Log::Info("Join: " + text);
                                                         });
    const auto play = [&world, &log, &pacer, &quit] {
      quit = GameAssets::Scripts::Data::HeadlessJoin::Play(
          world, std::cin, kJoinFrameBudget, [&pacer] { pacer.Wait(); }, log);
      return false;
    };
    const auto pace = [&pacer, &refused] {
      pacer.Wait();
      return !refused;
    };
    using GameAssets::Scripts::Data::HeadlessBoot;
    if (lobby) HeadlessBoot::RunLobby(world, profile, join->address, log, play, pace);
    else HeadlessBoot::Run(world, profile, log, play, pace);
    Engine::Log::Info("Roadhaven stopped after " + std::to_string(world.GetTime().frameCount) + " frames");
    return quit ? 0 : 1;
  }
  if (lobby) {
    // The lobby's Single Player with the profile's character, into the open world.
    const bool reached = GameAssets::Scripts::Data::HeadlessBoot::RunLobby(world, profile, {}, log);
    Engine::Log::Info("Roadhaven stopped after " + std::to_string(world.GetTime().frameCount) + " frames");
    return reached ? 0 : 1;
  }
  if (!race.empty()) {
    // The whole race as a player drives it; a race that does not finish ends the run non-zero.
    const HeadlessRace::Result result = HeadlessRace::Run(world, race, 240, log);
    Engine::Log::Info(HeadlessRace::Describe(race, result));
    if (!result.finished) exitCode = 1;
  }
  // The start-up road: boot, menu, profile, the open world with its single-player session (the
  // world spawned, then the player's character and car at the car's location), chunks, play and
  // back, one line per stage. Given no race, the player drives from where the car was spawned to
  // the nearest race location and races there before the return to the menu; the big map and the
  // progress screen then show the race's points.
  const auto play = [&world, &log] {
    // First the warden a few steps from where the character stands: walked up to on foot,
    // talked to, and its shop chosen from the dialog's menu.
    const bool talked = GameAssets::Scripts::Data::HeadlessTalk::RunFromOpenWorld(world, log).error.empty();
    const HeadlessRace::Result result = HeadlessRace::RunFromOpenWorld(world, {}, log);
    Engine::Log::Info(HeadlessRace::Describe(result.raceId, result));
    Engine::Log::Info(GameAssets::Scripts::Data::HeadlessProgress::Read(world).Describe());
    // Then the nearest home the profile does not own: driven to, offered, bought as the wallet
    // allows and entered.
    const bool visited = GameAssets::Scripts::Data::HeadlessHome::RunFromOpenWorld(world, log).error.empty();
    return talked && result.finished && visited;
  };
  if (!GameAssets::Scripts::Data::HeadlessBoot::Run(world, profile, log,
                                                    race.empty() ? std::function<bool()>(play) : nullptr))
    exitCode = 1;
  Engine::Log::Info("Roadhaven stopped after " + std::to_string(startFrames) + " frames");
  return exitCode;
}

// The multi-server road headless: the game as the window's multi-server lobby starts it, then
// login, the character, its map server, a walk (and the Warden's warp when asked) and logout,
// one line each to the standard output, on real time.
int RunHeadlessMmo(const std::string& contentDir, const std::filesystem::path& data, const std::string& profile,
                   const std::vector<InputMapBinding>& keys, const Roadhaven::HeadlessMmoSettings& settings) {
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::Log::Info("Roadhaven " + Roadhaven::GameVersion() + " starting headless on the multi-server road");
  const GameAssets::Scripts::Data::NullGraphicsDevice device(world);
  std::unique_ptr<GameAssets::Scripts::Data::SinglePlayerGameSession> session;
  if (!StartGame(world, contentDir, data, profile, keys, session, true)) return 1;
  GameAssets::Scripts::Data::FramePacer pacer;
  const auto print = [](const std::string& line) { std::cout << line << std::endl; };
  const bool played = [&] {
    Roadhaven::HeadlessMmo road(
        world, settings, [&pacer] { pacer.Wait(); }, print);
    return road.Run();
  }();
  print("Roadhaven stopped after " + std::to_string(world.GetTime().frameCount) + " frames");
  return played ? 0 : 1;
}

// What the settings file (or the command line) asks of the window: its size, full screen, the
// quality preset and the sound's volume. Negative quality and volume keep the game's own.
struct WindowedSettings {
  int width = 1280;
  int height = 720;
  bool fullScreen = false;
  int quality = -1;
  float volume = -1;
  std::vector<InputMapBinding> keys;
  bool mmo = false;  // start in the multi-server lobby
};

// The game in a window until it is closed (or `frames` more have run, when not negative). Without a display
// it says so in one line and returns non-zero.
int RunWindowed(const std::string& contentDir, const std::filesystem::path& data, const std::string& profile,
                int frames, const WindowedSettings& settings, const std::optional<JoinAddress>& join, bool lobby) {
  std::unique_ptr<Engine::GameWindow> window;
  try {
    Engine::WindowOptions options;
    options.width = settings.width;
    options.height = settings.height;
    options.fullScreen = settings.fullScreen;
    window = std::make_unique<Engine::GameWindow>(options);
  } catch (const Engine::WindowError& e) {
    std::cerr << "roadhaven: " << e.what() << "; run with --headless to play without a window\n";
    return 1;
  }
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::Log::Info("Roadhaven " + Roadhaven::GameVersion() + " starting in a window");
  std::unique_ptr<GameAssets::Scripts::Data::SinglePlayerGameSession> session;
  if (!StartGame(world, contentDir, data, profile, settings.keys, session, settings.mmo)) return 1;
  // From the lobby the player types the address (the port is the one given); else the open world
  // joins it.
  if (join && lobby) SetJoinPort(world, *join);
  else if (join) session->JoinInstead(join->address, join->port);
  if (lobby) GameAssets::Scripts::Data::HeadlessLobby::UseAsMenu(world);
  if (settings.mmo)
    GameAssets::Scripts::Data::HeadlessLobby::UseAsMenu(world, GameAssets::Scripts::Data::HeadlessLobby::kMmoScene);
  // A host that turns the player away or goes says so in the game's message dialog.
  std::optional<GameAssets::Scripts::Data::JoinMessage> message;
  if (join)
    message.emplace(world, [&world](const std::string& title, const std::string& text) {
      Engine::Log::Info("Join: " + text);
      using GameAssets::Scripts::Avatar::UI::Scenes::GlobalDialog;
      if (auto* dialog = world.Single<GlobalDialog>())
        dialog->ShowMessageDialog(title, text, true, false, false, false);
    });
  // The settings file's quality is chosen as the options screen chooses it (preset, render scale,
  // draw distance), so the options show and store what the file set.
  if (settings.quality >= 0)
    if (auto* options = GameAssets::Scripts::Interface::OptionsScreen::Instance())
      options->SelectQualitySettingsLevel(settings.quality);
  if (settings.volume >= 0) Engine::Audio::Of(world).SetVolume(settings.volume);
  const Engine::Vector2Int size = window->DrawableSize();
  const Engine::GraphicsSettings& graphics = Engine::GraphicsSettings::Of(world);
  Engine::Log::Info("Window " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                    (window->FullScreen() ? " full screen" : " windowed") + ", quality " +
                    Engine::GraphicsSettings::QualityNames()[static_cast<size_t>(graphics.QualityLevel())] +
                    ", volume " + std::to_string(Engine::Audio::Of(world).Volume()).substr(0, 4));
  // The window plays the road from its first scene: the launcher, the intro, then the main menu.
  Engine::SceneManager::Of(world).LoadSceneAsync("Boot", Engine::LoadSceneMode::Single);
  Engine::WindowedLoop::Run(world, *window, contentDir, frames, [&world] {
    // Closing the window quits the game: what is buffered for the preference store is written.
    world.Service<Engine::StorageService>().Preferences().Flush();
  });
  Engine::Log::Info("Roadhaven stopped after " + std::to_string(world.GetTime().frameCount) + " frames");
  return 0;
}

// The options of the headless multi-server road only.
const std::vector<std::string> kMmoOptions = {"--central",        "--certificate-authority",
                                              "--user",           "--password-file",
                                              "--password-stdin", "--register",
                                              "--character",      "--warp"};

// Why the headless multi-server road cannot start with these options (nothing when it can); the
// central server's address lands in `mmo`.
std::optional<std::string> HeadlessMmoRefusal(const CLI::App& app, Roadhaven::HeadlessMmoSettings& mmo,
                                              const std::string& centralText, const std::optional<JoinAddress>& join,
                                              bool lobby, const std::string& race) {
  if (join || lobby || !race.empty()) return "--mmo --headless takes no --join, --lobby or --race";
  if (mmo.authorityFile.empty())
    return "--mmo --headless needs --certificate-authority: the central server is reached over TLS only";
  if (mmo.user.empty()) return "--mmo --headless needs --user";
  if (app.count("--character") > 0 && mmo.characterName.empty()) return "--character names no character";
  if (!centralText.empty()) {
    const std::optional<JoinAddress> central = JoinAddress::Parse(centralText, 6000);
    mmo.centralAddress = central->address;
    mmo.centralPort = central->port;
  }
  return std::nullopt;
}

// Why options of the headless multi-server road were given to another road.
std::optional<std::string> MmoOptionsRefusal(const CLI::App& app) {
  for (const std::string& name : kMmoOptions)
    if (app.count(name) > 0) return name + " is an option of --mmo --headless only";
  return std::nullopt;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only the fixed option table can throw before the guard
int main(int argc, char** argv) {
  Engine::KeepFreedHeap();
  CLI::App app{"Roadhaven: an open-world driving game with a role-playing layer"};
  app.set_version_flag("--version", Roadhaven::GameVersion());
  bool headless = false;
  std::string contentDir = Engine::BuildContentDir();
  int frames = 60;
  std::string dataDir;
  std::string profile = "Player";
  std::string race;
  app.add_flag("--headless", headless, "Run without a window and print what happens");
  // The settings file holds the same options, one "name = value" line each (INI or TOML).
  app.set_config("--config", "", "Settings file (INI or TOML: the options below by name)");
  app.add_option("--content", contentDir, "Folder of the game's content")->check(CLI::ExistingDirectory);
  CLI::Option* framesOption = app.add_option("--frames", frames, "Frames to run (windowed: until closed unless given)")
                                  ->check(CLI::Range(1, 1000000));
  app.add_option("--data,--data-dir", dataDir,
                 "Folder of the profiles, saves and preferences (default: $XDG_DATA_HOME/roadhaven, else "
                 "~/.local/share/roadhaven)");
  app.add_option("--profile", profile, "Name of the profile created when slot 1 is empty")
      ->check(
          [](const std::string& name) { return name.empty() ? std::string("an empty name holds no profile") : ""; });
  app.add_option("--race", race,
                 "Race (its record id) run headless at its location after the start; without one the player drives "
                 "from the open world to the nearest race");
  WindowedSettings windowed;
  app.add_option("--width", windowed.width, "Window width in pixels")->check(CLI::Range(320, 16384));
  app.add_option("--height", windowed.height, "Window height in pixels")->check(CLI::Range(240, 16384));
  app.add_flag("--fullscreen", windowed.fullScreen, "Full screen instead of a window");
  app.add_option("--quality", windowed.quality, "Quality preset, 0 (lowest) to 4 (highest)")->check(CLI::Range(0, 4));
  app.add_option("--volume", windowed.volume, "Sound volume, 0 to 1")->check(CLI::Range(0.0f, 1.0f));
  // In the settings file: key = ["Throttle:UpArrow", "Steering:-LeftArrow", "Steering:RightArrow"].
  std::vector<std::string> keyTexts;
  app.add_option("--key", keyTexts,
                 "A key of an action over the shipped map, \"Action:Key\" (\"Steering:-A\" for an axis's negative "
                 "half); an action given keys loses its shipped keys")
      ->check([](const std::string& text) {
        InputMapBinding key;
        return PlayerInputMap::ParseKey(text, key);
      });
  bool lobby = false;
  app.add_flag("--lobby", lobby,
               "Start in the lobby instead of the main menu: single player, LAN host or join a host found on the LAN "
               "or typed in, with a character of the lobby's list (headless: single player with the profile's "
               "character, or a join of --join's address)");
  app.add_flag("--mmo", windowed.mmo,
               "Start in the multi-server lobby instead of the main menu: a central server to connect to, login or "
               "register, and the characters kept there (with --headless: the road below, played to the end)");
  // The multi-server road headless; the password never comes from the command line.
  Roadhaven::HeadlessMmoSettings mmo;
  Roadhaven::MmoPasswordSource passwordSource;
  std::string centralText;
  app.add_option("--central", centralText,
                 "--mmo --headless: the central server at ADDRESS[:PORT] ([ADDRESS]:PORT for IPv6; port 6000 unless "
                 "given)")
      ->check([](const std::string& text) {
        std::string why;
        return JoinAddress::Parse(text, 1, &why) ? std::string() : why;
      });
  app.add_option("--certificate-authority", mmo.authorityFile,
                 "--mmo --headless: PEM file of the authorities the central server's and the map servers' TLS "
                 "certificates are checked against")
      ->check(CLI::ExistingFile);
  app.add_option("--user", mmo.user, "--mmo --headless: the account's user name");
  app.add_option("--password-file", passwordSource.file,
                 "--mmo --headless: file whose first line is the password (readable by its owner only); else "
                 "--password-stdin, else $ROADHAVEN_PASSWORD");
  app.add_flag("--password-stdin", passwordSource.input, "--mmo --headless: read the password from the standard input");
  app.add_flag("--register", mmo.registerFirst, "--mmo --headless: register the user before the login");
  app.add_option("--character", mmo.characterName,
                 "--mmo --headless: name of the character created when the account has none (default: the user name)");
  app.add_flag("--warp", mmo.warp, "--mmo --headless: walk up to the Warden and take its warp to Highlands");
  std::string joinText;
  app.add_option("--join", joinText,
                 "Join a LAN host at ADDRESS[:PORT] ([ADDRESS]:PORT for IPv6) with the profile's character when the "
                 "open world is entered")
      ->check([](const std::string& text) {
        std::string why;
        return JoinAddress::Parse(text, 1, &why) ? std::string() : why;
      });
  if (const std::optional<std::string> refusal = Roadhaven::PasswordOnCommandLine(argc, argv)) {
    std::cerr << "roadhaven: " << *refusal << "\n";
    return 2;
  }
  CLI11_PARSE(app, argc, argv);
  if (const std::optional<std::string> refusal = Roadhaven::SettingsRefusal(app)) {
    std::cerr << "roadhaven: " << *refusal << "\n";
    return 2;
  }
  std::optional<JoinAddress> join;
  if (!joinText.empty()) join = JoinAddress::Parse(joinText, kDefaultJoinPort);

  // Nothing a start throws (unreadable content, no memory, a failing service) ends the process
  // without saying why; while crash capture is on, it is also written to the data folder.
  try {
    std::optional<TemporaryDataFolder> temporary;
    const std::filesystem::path data = DataFolder(dataDir, temporary);
    if (!temporary) Engine::CrashReports::Instance().SetFolder(data / "crash-reports", Roadhaven::GameVersion());
    windowed.keys = KeysOf(keyTexts);
    if (headless && windowed.mmo) {
      if (const std::optional<std::string> refusal = HeadlessMmoRefusal(app, mmo, centralText, join, lobby, race)) {
        std::cerr << "roadhaven: " << *refusal << "\n";
        return 2;
      }
      if (const std::optional<std::string> refusal = Roadhaven::ReadMmoPassword(
              passwordSource, std::cin, Varkendel::MMO::EnvironmentOfProcess(), mmo.password)) {
        std::cerr << "roadhaven: " << *refusal << "\n";
        return 2;
      }
      return RunHeadlessMmo(contentDir, data, profile, windowed.keys, mmo);
    }
    if (const std::optional<std::string> refusal = MmoOptionsRefusal(app)) {
      std::cerr << "roadhaven: " << *refusal << "\n";
      return 2;
    }
    if (headless) return RunHeadless(contentDir, data, profile, frames, race, windowed.keys, join, lobby);
    return RunWindowed(contentDir, data, profile, framesOption->count() > 0 ? frames - 1 : -1, windowed, join, lobby);
  } catch (const std::bad_alloc&) {
    std::cerr << "roadhaven: cannot start: out of memory\n";
  } catch (const std::exception& e) {
    Engine::CrashReports::Instance().ReportUnhandled(e.what());
    std::cerr << "roadhaven: cannot start: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "roadhaven: cannot start: unknown error\n";
  }
  return 1;
}
