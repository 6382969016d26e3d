#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <new>
#include <string>

#include "app/GameVersion.h"
#include "app/HeadlessGameStart.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

int RunHeadless(const std::string& contentDir, int frames) {
  using GameAssets::Scripts::Data::HeadlessGameStart;
  Engine::World world;
  Engine::World::Scope scope(world);
  Engine::Log::Info("Roadhaven " + Roadhaven::GameVersion() + " starting headless");
  const Engine::ContentReport report = HeadlessGameStart::LoadContent(world, contentDir);
  if (!report.Ok()) {
    Engine::Log::Error("The content has errors:\n" + report.ToString());
    return 1;
  }
  HeadlessGameStart::CreateManagers(world);
  world.StepFrames(frames, 1.0f / 60.0f);
  Engine::Log::Info(HeadlessGameStart::ProbeEntityRuntime(3));
  Engine::Log::Info("Roadhaven stopped after " + std::to_string(world.GetTime().frameCount) + " frames");
  return 0;
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only the fixed option table can throw before the guard
int main(int argc, char** argv) {
  CLI::App app{"Roadhaven: an open-world driving game with a role-playing layer"};
  app.set_version_flag("--version", Roadhaven::GameVersion());
  bool headless = false;
  std::string contentDir = ROADHAVEN_CONTENT_DIR;
  int frames = 60;
  app.add_flag("--headless", headless, "Run without a window and print what happens");
  // The settings file holds the same options, one "name = value" line each (INI or TOML).
  app.set_config("--config", "", "Settings file (INI or TOML: the options below by name)");
  app.add_option("--content", contentDir, "Folder of the game's content")->check(CLI::ExistingDirectory);
  app.add_option("--frames", frames, "Frames to run headless")->check(CLI::Range(1, 1000000));
  CLI11_PARSE(app, argc, argv);

  // Nothing a start throws (unreadable content, no memory, a failing service) ends the process
  // without saying why.
  try {
    return RunHeadless(contentDir, frames);
  } catch (const std::bad_alloc&) {
    std::cerr << "roadhaven: cannot start: out of memory\n";
  } catch (const std::exception& e) {
    std::cerr << "roadhaven: cannot start: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "roadhaven: cannot start: unknown error\n";
  }
  return 1;
}
