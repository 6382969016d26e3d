#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "app/GameVersion.h"
#include "app/HeadlessGameStart.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

// NOLINTNEXTLINE(bugprone-exception-escape): an exception that escapes ends the program
int main(int argc, char** argv) {
  CLI::App app{"Roadhaven: an open-world driving game with a role-playing layer"};
  app.set_version_flag("--version", Roadhaven::GameVersion());
  bool headless = false;
  std::string config;
  std::string contentDir = ROADHAVEN_CONTENT_DIR;
  int frames = 60;
  app.add_flag("--headless", headless, "Run without a window and print what happens");
  app.add_option("--config", config, "Settings file")->check(CLI::ExistingFile);
  app.add_option("--content", contentDir, "Folder of the game's content")->check(CLI::ExistingDirectory);
  app.add_option("--frames", frames, "Frames to run headless")->check(CLI::Range(1, 1000000));
  CLI11_PARSE(app, argc, argv);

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
  Engine::Log::Info("Roadhaven stopped after " + std::to_string(world.GetTime().frameCount) + " frames");
  return 0;
}
