#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameVersion.h"
#include "app/HeadlessGameStart.h"
#include "app/TrackTemplateFile.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

// Fills the per-point arrays of race templates from their placed lines: run it after moving a
// track's points. With --check it only reports templates whose arrays are out of date.
// NOLINTNEXTLINE(bugprone-exception-escape): only the fixed option table can throw before the guard
int main(int argc, char** argv) {
  CLI::App app{"Roadhaven track tool: computes the arrays a race template ships with"};
  app.set_version_flag("--version", Roadhaven::GameVersion());
  std::string contentDir = Engine::BuildContentDir();
  bool check = false;
  std::vector<std::string> files;
  app.add_option("--content", contentDir, "Folder of the game's content")->check(CLI::ExistingDirectory);
  app.add_flag("--check", check, "Write nothing; exit 1 when a template's arrays are out of date");
  app.add_option("templates", files, "Race template files (content/templates/races/<Name>.json)")
      ->required()
      ->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  using GameAssets::Scripts::Data::HeadlessGameStart;
  using GameAssets::Scripts::Data::TrackTemplateFile;
  try {
    Engine::World world;
    Engine::World::Scope scope(world);
    const Engine::ContentReport report = HeadlessGameStart::LoadContent(world, contentDir);
    if (!report.Ok()) {
      std::cerr << "roadhaven-track-tool: the content has errors:\n" << report.ToString();
      return 1;
    }
    int status = 0;
    for (const std::string& file : files) {
      std::string said;
      const TrackTemplateFile::Outcome outcome = TrackTemplateFile::Refresh(world, file, check, said);
      const bool bad =
          outcome == TrackTemplateFile::Outcome::Failed || outcome == TrackTemplateFile::Outcome::WouldChange;
      (bad ? std::cerr : std::cout) << said << "\n";
      if (bad) status = 1;
    }
    return status;
  } catch (const std::exception& e) {
    std::cerr << "roadhaven-track-tool: " << e.what() << "\n";
  }
  return 1;
}
